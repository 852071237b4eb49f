// The Qt program's reading of the separators, with real locales: the user's
// numeric locale as the C library resolves it, the process's own staying C.
#include "core/number_text.h"
#include "qt/regional_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct LocaleCase {
    const char *name;
    const char *locale;
    char decimal;
    char thousands;
};

class RegionalSettingsTest : public testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override { resonaut::SetSeparatorReading(resonaut::qt::ReadRegionalSeparators); }
    void TearDown() override
    {
        unsetenv("LC_ALL");
        resonaut::SetSeparatorReading(nullptr);
        resonaut::SetNumberSettings('.', ',');
    }
};

TEST_P(RegionalSettingsTest, ReadsTheUsersNumericLocale)
{
    const LocaleCase &c = GetParam();
    setenv("LC_ALL", c.locale, 1);
    resonaut::LoadNumberSettings();
    EXPECT_EQ(resonaut::DecimalSeparator(), c.decimal);
    EXPECT_EQ(resonaut::ThousandsSeparator(), c.thousands);
    // The C library's own conversions are untouched.
    EXPECT_EQ(std::strtod("1.5", nullptr), 1.5);
}

const LocaleCase kLocales[] = {
    {"C", "C", '.', ','},  // C has no group separator: the default
    {"en_US", "en_US.UTF-8", '.', ','},
    {"de_DE", "de_DE.UTF-8", ',', '.'},
    {"fr_FR", "fr_FR.UTF-8", ',', ' '},  // narrow no-break space
    {"ru_RU", "ru_RU.UTF-8", ',', ' '},  // narrow no-break space
    // Each catalogue's usual locale: a decimal comma but in Japanese and Chinese.
    {"es_ES", "es_ES.UTF-8", ',', '.'},
    {"it_IT", "it_IT.UTF-8", ',', '.'},
    {"pt_BR", "pt_BR.UTF-8", ',', '.'},
    {"pl_PL", "pl_PL.UTF-8", ',', ' '},  // narrow no-break space
    {"uk_UA", "uk_UA.UTF-8", ',', ' '},  // narrow no-break space
    {"ja_JP", "ja_JP.UTF-8", '.', ','},
    {"zh_CN", "zh_CN.UTF-8", '.', ','},
    {"de_CH", "de_CH.UTF-8", '.', ','},  // U+2019 is not in the table
    {"unknown_locale", "xx_YY.UTF-8", '.', ','},
};
// clang-format off
INSTANTIATE_TEST_SUITE_P(Posix, RegionalSettingsTest, testing::ValuesIn(kLocales),
                         [](const auto &p) { return std::string(p.param.name); });
// clang-format on

}  // namespace
