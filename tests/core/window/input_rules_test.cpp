/*
 * Checks the rules that turn keys and field texts into decisions: which key gets into a value
 * field, which refusals are explained, how a spin field's text becomes a whole number, and when a
 * field selects its text. Most are tables run as parameterized suites, one named test per row. The
 * key filter is tested twice, key by key and then by typing whole sequences through a small model
 * of a field that feeds each verdict back into the text. The suites that parse spin text use the
 * limits 5 to 15 and set the number separators before each test.
 */
#include "core/window/input_rules.h"
#include "core/number_text.h"
#include "tests/core/window/key_filter_cases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

struct KeyCase {
    const char *name;
    char key;
    std::string fieldText;
    char decimal;
    // The key as it goes into the field, which may differ from the one pressed: a comma typed
    // under "." arrives as "."; '\0' means refused.
    char expectedKey;
    // Separate from refusal: a second decimal separator is refused and still resets the colours,
    // while a refused minus leaves them alone.
    bool resetsColors;
};

class FilterValueKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(FilterValueKeyTest, Verdict)
{
    const KeyCase &c = GetParam();
    // Only the separator in force counts as already present, so "1,5" still takes a point under
    // "." but "1.5" does not.
    const auto verdict = resonaut::FilterValueKey(c.key, c.fieldText, c.decimal);
    EXPECT_EQ(verdict.key, c.expectedKey);
    EXPECT_EQ(verdict.resetColors, c.resetsColors);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FilterValueKeyTest, testing::Values(
    KeyCase{"digit0", '0', "", '.', '0', true},
    KeyCase{"digit9", '9', "1.5", '.', '9', true},
    KeyCase{"backspace", '\b', "", '.', '\b', true},
    KeyCase{"point_empty", '.', "", '.', '.', true},
    KeyCase{"comma_becomes_point", ',', "12", '.', '.', true},
    KeyCase{"point_becomes_comma", '.', "12", ',', ',', true},
    KeyCase{"second_point_refused", '.', "1.5", '.', '\0', true},
    KeyCase{"second_comma_refused", ',', "1.5", '.', '\0', true},
    KeyCase{"comma_in_text_point_separator", '.', "1,5", '.', '.', true},
    KeyCase{"point_in_text_comma_separator", ',', "1.5", ',', ',', true},
    KeyCase{"minus", '-', "", '.', '\0', false},
    KeyCase{"plus", '+', "", '.', '\0', false},
    KeyCase{"e", 'e', "1", '.', '\0', false},
    KeyCase{"E", 'E', "1", '.', '\0', false},
    KeyCase{"space", ' ', "1", '.', '\0', false},
    KeyCase{"question_mark", '?', "", '.', '\0', false},
    KeyCase{"enter", '\r', "", '.', '\0', false},
    KeyCase{"escape", '\x1b', "", '.', '\0', false},
    KeyCase{"tab", '\t', "", '.', '\0', false},
    KeyCase{"ctrl_a", '\x01', "", '.', '\0', false},
    KeyCase{"ctrl_v", '\x16', "", '.', '\0', false},
    KeyCase{"del_char", '\x7f', "", '.', '\0', false},
    KeyCase{"high_byte", '\xE9', "", '.', '\0', false},
    KeyCase{"slash", '/', "", '.', '\0', false},
    KeyCase{"colon", ':', "", '.', '\0', false}),
    [](const auto &p) { return std::string(p.param.name); });
// clang-format on

// The code points of a UTF-8 text.
std::vector<char32_t> CodePoints(std::string_view utf8)
{
    std::vector<char32_t> points;
    // No step in the loop header: each turn advances by the length of the character it has just
    // read.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the length, so the text must be well-formed UTF-8; a stray
        // continuation byte would be taken for a two-byte lead.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Shifting the mask drops the length bits: two bytes leave 0x1F, three 0x0F, four 0x07.
        // For C3 A9, 0xC3 gives 3, and (3 << 6) | 0x29 gives 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        // The bound on the index keeps a character cut off at the end from being read past the
        // text.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// A field's text and highlight after typing, as the key filter decides them:
// each character (one outside ASCII as "?") filtered against the text before
// it; what gets in replaces a selection, and Backspace takes the character
// before the caret.
struct Typed {
    std::string text;
    bool highlightKept;
};

// Plays a case without a window. The case is written with ".", so its starting text is put under
// the separator first; otherwise the filter would not see the separator already there.
Typed TypeInto(const resonaut::test::KeyFilterCase &c, char decimal)
{
    Typed field{resonaut::test::UnderSeparator(c.before, decimal), true};
    bool selected = c.selected;
    for (const char32_t point : CodePoints(c.typed)) {
        // The filter gets the whole text even while it is selected, so a separator about to be
        // replaced still counts: with "1.5" selected, "." is refused under ".".
        const auto verdict = resonaut::FilterValueKey(resonaut::TypedCharacterOf(point), field.text, decimal);
        // Once withdrawn, the highlight stays withdrawn. This must come before the refusal check,
        // because a refused second separator resets the colours too.
        field.highlightKept = field.highlightKept && !verdict.resetColors;
        // A refused key leaves both the text and the selection as they were, so the next admitted
        // key still replaces the selection.
        if (verdict.key == '\0')
            continue;
        // Any admitted key clears a selection, Backspace included; Backspace then takes nothing
        // more.
        if (selected)
            field.text.clear();
        // Backspace must be told apart before appending, since the filter passes it through as a
        // key like any other. pop_back removes one byte, which is a whole character only in ASCII
        // text.
        if (verdict.key != resonaut::kBackspaceKey)
            field.text += verdict.key;
        else if (!selected && !field.text.empty())
            field.text.pop_back();
        selected = false;
    }
    return field;
}

// The cases every window's key filter test types (tests/data/key_filter_cases.txt),
// under "." and under "," as the decimal separator: what the rule makes of them
// is what each window must show.
class KeyFilterCasesTest : public testing::TestWithParam<std::tuple<resonaut::test::KeyFilterCase, char>> {};

TEST_P(KeyFilterCasesTest, TheFieldHoldsWhatTheCaseSays)
{
    const auto &[c, decimal] = GetParam();
    const Typed field = TypeInto(c, decimal);
    // The expected text is also written with "." and needs the same conversion, so one case serves
    // both separators.
    EXPECT_EQ(field.text, resonaut::test::UnderSeparator(c.after, decimal));
    EXPECT_EQ(field.highlightKept, c.highlightKept);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, KeyFilterCasesTest,
                         testing::Combine(testing::ValuesIn(resonaut::test::ReadKeyFilterCases()),
                                          testing::Values('.', ',')),
                         [](const auto &p) {
                             // The suffix keeps the two runs of a case apart, as GoogleTest needs
                             // unique test names; for the same reason a case's name may hold only
                             // letters, digits and underscores.
                             return std::get<0>(p.param).name + (std::get<1>(p.param) == '.' ? "_point" : "_comma");
                         });
// clang-format on

struct RefusalCase {
    const char *name;
    char key;
    // Not the same as having a hint: a letter is explained although its shortcut hint is empty.
    bool explained;
    const char *shortcutHint;  // the word for a shortcut, else empty
};

class ExplainsRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Printable characters and the clipboard and undo shortcuts get a word; the
// other control keys stay silent.
TEST_P(ExplainsRefusalTest, WordOrSilence)
{
    const RefusalCase &c = GetParam();
    EXPECT_EQ(resonaut::ExplainsRefusal(c.key), c.explained);
    EXPECT_EQ(resonaut::ShortcutKeyHint(c.key), c.shortcutHint);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ExplainsRefusalTest, testing::Values(
    RefusalCase{"letter", 'k', true, ""},
    RefusalCase{"space", ' ', true, ""},
    RefusalCase{"minus", '-', true, ""},
    RefusalCase{"tilde", '~', true, ""},
    RefusalCase{"outside_ascii", '?', true, ""},
    RefusalCase{"ctrl_c", '\x03', true, "Ctrl+C: copy with Ctrl+Insert here"},
    RefusalCase{"ctrl_v", '\x16', true, "Ctrl+V: paste with Shift+Insert here"},
    RefusalCase{"ctrl_x", '\x18', true, "Ctrl+X: cut with Shift+Delete here"},
    RefusalCase{"ctrl_z", '\x1a', true, "Ctrl+Z: use Undo in the field's menu here"},
    RefusalCase{"ctrl_a", '\x01', false, ""},
    RefusalCase{"ctrl_b", '\x02', false, ""},
    RefusalCase{"enter", '\r', false, ""},
    RefusalCase{"escape", '\x1b', false, ""},
    RefusalCase{"tab", '\t', false, ""},
    RefusalCase{"del_char", '\x7f', false, ""},
    RefusalCase{"nul", '\0', false, ""}),
    [](const auto &p) { return std::string(p.param.name); });
// clang-format on

struct SpinKeyCase {
    const char *name;
    char key;
    bool admitted;
};

class SpinKeyTest : public testing::TestWithParam<SpinKeyCase> {};

// Unlike the value filter, a spin field admits signs and the control codes of Ctrl+A, C, V, X and
// Z, but neither decimal separator.
TEST_P(SpinKeyTest, Admission) { EXPECT_EQ(resonaut::SpinKeyAdmitted(GetParam().key), GetParam().admitted); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SpinKeyTest, testing::Values(
    SpinKeyCase{"digit0", '0', true},
    SpinKeyCase{"digit9", '9', true},
    SpinKeyCase{"plus", '+', true},
    SpinKeyCase{"minus", '-', true},
    SpinKeyCase{"backspace", '\b', true},
    SpinKeyCase{"ctrl_a", '\x01', true},
    SpinKeyCase{"ctrl_c", '\x03', true},
    SpinKeyCase{"ctrl_v", '\x16', true},
    SpinKeyCase{"ctrl_x", '\x18', true},
    SpinKeyCase{"ctrl_z", '\x1a', true},
    SpinKeyCase{"point", '.', false},
    SpinKeyCase{"comma", ',', false},
    SpinKeyCase{"letter", 'a', false},
    SpinKeyCase{"space", ' ', false},
    SpinKeyCase{"ctrl_b", '\x02', false},
    SpinKeyCase{"enter", '\r', false},
    SpinKeyCase{"question_mark", '?', false}),
    [](const auto &p) { return std::string(p.param.name); });
// clang-format on

struct SpinCase {
    const char *name;
    std::string text;
    // The value held before the text was read; it is the answer when the text gives no number, as
    // with "", "-", "abc" or "nan".
    int previous;
    int expected;
};

class SpinValueTest : public testing::TestWithParam<SpinCase> {
protected:
    // SpinValueFromText takes no separator as an argument, so the settings must be in place before
    // texts such as "12.5" are read.
    void SetUp() override { resonaut::SetNumberSettings('.', ','); }
};

TEST_P(SpinValueTest, FollowsTheText)
{
    const SpinCase &c = GetParam();
    // A number is rounded to the nearest whole, halves to the even neighbour (12.5 to 12, 13.5 to
    // 14), and held within 5 to 15, so "-3" gives 5 and "inf" gives 15. The previous value plays
    // no part once the text is a number.
    EXPECT_EQ(resonaut::SpinValueFromText(c.text, c.previous, 5, 15), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SpinValueTest, testing::Values(
    SpinCase{"in_range", "12", 5, 12},
    SpinCase{"below_min", "1", 9, 5},
    SpinCase{"above_max", "99", 5, 15},
    SpinCase{"leading_zeros", "007", 5, 7},
    SpinCase{"plus_sign", "+8", 5, 8},
    SpinCase{"negative", "-3", 9, 5},
    SpinCase{"empty_keeps", "", 9, 9},
    SpinCase{"sign_alone_keeps", "-", 9, 9},
    SpinCase{"letters_keep", "abc", 11, 11},
    SpinCase{"fraction_half_even_down", "12.5", 5, 12},
    SpinCase{"fraction_half_even_up", "13.5", 5, 14},
    SpinCase{"fraction_nearest", "7.6", 5, 8},
    SpinCase{"nan_keeps", "nan", 6, 6},
    SpinCase{"infinity", "inf", 6, 15}),
    [](const auto &p) { return std::string(p.param.name); });
// clang-format on

struct LimitCase {
    const char *name;
    std::string text;
    std::optional<int> used;  // the limit the results use, once said
};

class SpinLimitUsedTest : public testing::TestWithParam<LimitCase> {
protected:
    // The limits are judged from the text as well, and "4.9" or "15.4" must be read with the point
    // as the decimal separator.
    void SetUp() override { resonaut::SetNumberSettings('.', ','); }
};

// With 5 to 15: a text beyond the limits is said once no digits typed after
// it can bring it back.
TEST_P(SpinLimitUsedTest, SaidOnlyWhenTypingOnCannotHelp)
{
    const LimitCase &c = GetParam();
    // "1" is below 5 but can still become 12, so nothing is said; "2" can only grow to 20 or more,
    // so 5 is reported at once. Zeros may lead to "005" and stay silent, while a minus sign before
    // a digit, even in "-0", rules out any return. Fractions are not rounded first: "15.4" is
    // already beyond 15.
    EXPECT_EQ(resonaut::SpinLimitUsed(c.text, 5, 15), c.used);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SpinLimitUsedTest, testing::Values(
    LimitCase{"in_range", "12", std::nullopt},
    LimitCase{"at_min", "5", std::nullopt},
    LimitCase{"at_max", "15", std::nullopt},
    LimitCase{"on_the_way_to_12", "1", std::nullopt},
    LimitCase{"zero_on_the_way_to_07", "0", std::nullopt},
    LimitCase{"zeros_on_the_way_to_005", "00", std::nullopt},
    LimitCase{"leading_zeros_in_range", "007", std::nullopt},
    LimitCase{"plus_on_the_way", "+1", std::nullopt},
    LimitCase{"fraction_in_range", "12.5", std::nullopt},
    LimitCase{"two_only_grows", "2", 5},
    LimitCase{"three", "3", 5},
    LimitCase{"plus_two", "+2", 5},
    LimitCase{"twenty", "20", 15},
    LimitCase{"sixteen", "16", 15},
    LimitCase{"one_hundred_fifty", "150", 15},
    LimitCase{"negative", "-1", 5},
    LimitCase{"negative_zero", "-0", 5},
    LimitCase{"fraction_below", "4.9", 5},
    LimitCase{"fraction_above", "15.4", 15},
    LimitCase{"infinity", "inf", 15},
    LimitCase{"empty", "", std::nullopt},
    LimitCase{"sign_alone", "-", std::nullopt},
    LimitCase{"letters", "abc", std::nullopt},
    LimitCase{"nan", "nan", std::nullopt}),
    [](const auto &p) { return std::string(p.param.name); });
// clang-format on

TEST(SpinLimitHint, NamesTheLimitsAndTheOneUsed)
{
    // The last argument is the limit in use and only changes the ending; the range is named in
    // full either way.
    EXPECT_EQ(resonaut::SpinLimitHint("V", 5, 15, 15), "V: 5 to 15; 15 is used");
    EXPECT_EQ(resonaut::SpinLimitHint("V", 5, 15, 5), "V: 5 to 15; 5 is used");
}

// A step moves within the limits; at a limit it gives nothing, so that the
// window changes nothing and fires nothing.
TEST(SpinStep, WithinTheLimitsAndNothingAtThem)
{
    struct Case {
        int value, delta;
        std::optional<int> next;
    };
    // A step too long stops at the limit: 12 + 10 gives 15. An empty result means the value would
    // not change, which covers a zero step at 15 too. The last row's sum does not fit a 32-bit
    // int, so the step must be limited without overflowing.
    const Case cases[] = {
        {5, 1, 6},    {6, -1, 5},  {14, 1, 15},           {15, 1, std::nullopt}, {5, -1, std::nullopt},
        {12, 10, 15}, {8, -10, 5}, {15, 0, std::nullopt}, {5, 2147483647, 15}};
    for (const Case &c : cases)
        EXPECT_EQ(resonaut::SpinStep(c.value, c.delta, 5, 15), c.next) << c.value << " " << c.delta;
}

// The text written back: the value held within the limits, plainly.
TEST(SpinText, TheValueWithinTheLimits)
{
    EXPECT_EQ(resonaut::SpinText(7, 5, 15), "7");
    EXPECT_EQ(resonaut::SpinText(99, 5, 15), "15");
    EXPECT_EQ(resonaut::SpinText(-3, 5, 15), "5");
    // With equal limits just one value is left, whatever was held.
    EXPECT_EQ(resonaut::SpinText(8, 5, 5), "5");
}

// A field selects its whole text when entered by Tab, on Return's release and
// on Ctrl+A; a left click only when its press brought the focus.
TEST(SelectsWholeText, AtItsMomentsOnly)
{
    using resonaut::FieldMoment;
    EXPECT_TRUE(resonaut::SelectsWholeText(FieldMoment::EnteredByTab));
    EXPECT_TRUE(resonaut::SelectsWholeText(FieldMoment::ReturnReleased));
    EXPECT_TRUE(resonaut::SelectsWholeText(FieldMoment::SelectAllPressed));
    // The second argument says whether the press brought the focus. A click in a field that
    // already had it must leave the selection alone, so that the caret can be placed with the
    // mouse.
    EXPECT_TRUE(resonaut::SelectsWholeText(FieldMoment::LeftRelease, true));
    EXPECT_FALSE(resonaut::SelectsWholeText(FieldMoment::LeftRelease, false));
}

}  // namespace
