#include "core/number_text.h"
#include "core/separators.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

INSTANTIATE_TEST_SUITE_P(Table, SelectSeparatorTest, testing::ValuesIn(kSelectCases),
                         [](const auto &p) { return std::string(p.param.name); });

#ifndef _WIN32
// The POSIX reading, with real locales: the process's own locale stays C.
struct LocaleCase {
    const char *name;
    const char *locale;
    char decimal;
    char thousands;
    bool installed;  // read from the system's locale data, not the C library's defaults
};

class RegionalSettingsTest : public testing::TestWithParam<LocaleCase> {
protected:
    void TearDown() override
    {
        unsetenv("LC_ALL");
        resonaut::SetNumberSettings('.', ',');
    }
};

TEST_P(RegionalSettingsTest, ReadsTheUsersNumericLocale)
{
    const LocaleCase &c = GetParam();
#ifdef __EMSCRIPTEN__
    if (c.installed)
        GTEST_SKIP() << "WebAssembly's C library has only the C locale; the page reads the browser's separators";
#endif
    setenv("LC_ALL", c.locale, 1);
    resonaut::LoadNumberSettings();
    EXPECT_EQ(resonaut::DecimalSeparator(), c.decimal);
    EXPECT_EQ(resonaut::ThousandsSeparator(), c.thousands);
    // The C library's own conversions are untouched.
    EXPECT_EQ(std::strtod("1.5", nullptr), 1.5);
}

const LocaleCase kLocales[] = {
    {"C", "C", '.', ',', false},  // C has no group separator: the default
    {"en_US", "en_US.UTF-8", '.', ',', true},
    {"de_DE", "de_DE.UTF-8", ',', '.', true},
    {"fr_FR", "fr_FR.UTF-8", ',', ' ', true},  // narrow no-break space
    {"ru_RU", "ru_RU.UTF-8", ',', ' ', true},  // no-break space
    {"de_CH", "de_CH.UTF-8", '.', ',', true},  // U+2019 is not in the table
    {"unknown_locale", "xx_YY.UTF-8", '.', ',', false},
};
INSTANTIATE_TEST_SUITE_P(Posix, RegionalSettingsTest, testing::ValuesIn(kLocales),
                         [](const auto &p) { return std::string(p.param.name); });
#endif

TEST(NumberSettings, StartWithPointAndComma)
{
    EXPECT_EQ(resonaut::DecimalSeparator(), '.');
    EXPECT_EQ(resonaut::ThousandsSeparator(), ',');
}

}  // namespace
