#include "core/number_text.h"
#include "core/separators.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using resonaut::SelectSeparator;

namespace {

struct SelectCase {
    const char *name;
    std::optional<std::u16string> raw;
    char fallback;
    char expected;
};

class SelectSeparatorTest : public testing::TestWithParam<SelectCase> {};

TEST_P(SelectSeparatorTest, SelectsAndMaps)
{
    const SelectCase &c = GetParam();
    std::optional<std::u16string_view> raw;
    if (c.raw)
        raw = std::u16string_view(*c.raw);
    EXPECT_EQ(SelectSeparator(raw, c.fallback), c.expected);
}

const SelectCase kSelectCases[] = {
    // n <= 1: failure or an empty setting gives the default.
    {"failed_query", std::nullopt, ',', ','},
    {"empty_setting", u"", '.', '.'},
    // n = 2: the single unit.
    {"single_comma", u",", '.', ','},
    {"single_space", u" ", ',', ' '},
    {"single_nbsp", u"\u00A0", ',', ' '},
    // n >= 3: the first unit that is not a listed space.
    {"leading_space", u" ,", '.', ','},
    {"leading_nbsp", u"\u00A0.", ',', '.'},
    {"leading_en_space", u"\u2002x", ',', 'x'},
    {"leading_em_space", u"\u2003'", ',', '\''},
    {"leading_thin_space", u"\u2009,", '.', ','},
    {"leading_narrow_nbsp", u"\u202F,", '.', ','},
    {"two_leading_spaces", u" \u00A0;", '.', ';'},
    {"first_unit_taken", u"ab", '.', 'a'},
    // Spaces only: never look past the last unit, which is taken.
    {"all_spaces_two", u"  ", ',', ' '},
    {"all_spaces_three", u" \u2009\u202F", ',', ' '},
    {"spaces_then_unlisted", u"  \u2019", ',', ','},
    // Longer than three units does not fit the four-unit buffer.
    {"four_units_fail", u"abcd", ',', ','},
    // The mapping table.
    {"ascii_kept", u"~", ',', '~'},
    {"nul_kept", std::u16string(1, u'\0'), ',', '\0'},
    {"del_kept", u"\u007F", ',', '\x7F'},
    {"en_space", u"\u2002", ',', ' '},
    {"em_space", u"\u2003", ',', ' '},
    {"thin_space", u"\u2009", ',', ' '},
    {"narrow_nbsp", u"\u202F", ',', ' '},
    {"middle_dot", u"\u00B7", ',', '.'},
    {"dot_above", u"\u02D9", ',', '\''},
    {"arabic_thousands", u"\u066C", '.', '\''},
    {"apl_quote", u"\u2396", ',', '\''},
    {"arabic_decimal", u"\u066B", '.', ','},
    {"em_dash", u"\u2014", ',', '-'},
    {"unlisted_quote", u"\u2019", ',', ','},
    {"unlisted_latin1", u"\u00E9", '.', '.'},
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SelectSeparatorTest, testing::ValuesIn(kSelectCases),
                         [](const auto &p) { return std::string(p.param.name); });
// clang-format on

// The reading a front end registers: LoadNumberSettings selects and maps
// what it reads, reads it again at every call, and without a reading the
// separators are the defaults.
resonaut::RawSeparators gPlatform;
resonaut::RawSeparators ReadPlanted() { return gPlatform; }

struct ReadingCase {
    const char *name;
    resonaut::RawSeparators raw;
    char decimal;
    char thousands;
};

class SeparatorReadingTest : public testing::Test {
protected:
    void TearDown() override
    {
        resonaut::SetSeparatorReading(nullptr);
        resonaut::SetNumberSettings('.', ',');
    }
};
class RegisteredReadingTest : public SeparatorReadingTest, public testing::WithParamInterface<ReadingCase> {};

TEST_P(RegisteredReadingTest, LoadsWhatTheRegisteredReadingReads)
{
    const ReadingCase &c = GetParam();
    resonaut::SetNumberSettings('#', '#');  // neither the case's nor the defaults
    gPlatform = c.raw;
    resonaut::SetSeparatorReading(&ReadPlanted);
    resonaut::LoadNumberSettings();
    EXPECT_EQ(resonaut::DecimalSeparator(), c.decimal);
    EXPECT_EQ(resonaut::ThousandsSeparator(), c.thousands);
}

const ReadingCase kReadings[] = {
    {"point_and_comma", {u".", u","}, '.', ','},
    {"comma_and_point", {u",", u"."}, ',', '.'},
    {"comma_and_narrow_nbsp", {u",", u"\u202F"}, ',', ' '},
    {"both_queries_failed", {std::nullopt, std::nullopt}, '.', ','},
    {"decimal_query_failed", {std::nullopt, u"'"}, '.', '\''},
    {"thousands_query_failed", {u",", std::nullopt}, ',', ','},
    {"thousands_too_long", {u",", u"abcd"}, ',', ','},
};
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RegisteredReadingTest, testing::ValuesIn(kReadings),
                         [](const auto &p) { return std::string(p.param.name); });
// clang-format on

TEST_F(SeparatorReadingTest, ReadsAgainAtEveryLoad)
{
    gPlatform = {u",", u"."};
    resonaut::SetSeparatorReading(&ReadPlanted);
    resonaut::LoadNumberSettings();
    ASSERT_EQ(resonaut::DecimalSeparator(), ',');
    gPlatform = {u".", u" "};  // the user changed the settings
    resonaut::LoadNumberSettings();
    EXPECT_EQ(resonaut::DecimalSeparator(), '.');
    EXPECT_EQ(resonaut::ThousandsSeparator(), ' ');
}

TEST_F(SeparatorReadingTest, WithoutAReadingTheDefaults)
{
    resonaut::SetNumberSettings(',', ' ');
    resonaut::LoadNumberSettings();  // none registered yet
    EXPECT_EQ(resonaut::DecimalSeparator(), '.');
    EXPECT_EQ(resonaut::ThousandsSeparator(), ',');

    gPlatform = {u",", u"."};
    resonaut::SetSeparatorReading(&ReadPlanted);
    resonaut::LoadNumberSettings();
    ASSERT_EQ(resonaut::DecimalSeparator(), ',');
    resonaut::SetSeparatorReading(nullptr);  // taken back
    resonaut::LoadNumberSettings();
    EXPECT_EQ(resonaut::DecimalSeparator(), '.');
    EXPECT_EQ(resonaut::ThousandsSeparator(), ',');
}

TEST(NumberSettings, StartWithPointAndComma)
{
    EXPECT_EQ(resonaut::DecimalSeparator(), '.');
    EXPECT_EQ(resonaut::ThousandsSeparator(), ',');
}

}  // namespace
