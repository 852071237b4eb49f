/*
 * Pins the text FormatNumber gives for the patterns "##" and "##.##", from zero through ties to
 * the largest double. Each table row is combined with both decimal separators; the fixture
 * installs the separator, formats the value and compares it with the row's text after swapping the
 * point. The separators are state that outlives a call, so they must be set before formatting and
 * put back afterwards. The remaining tests cover NaN and feed formatted text to ParseNumber under
 * the same settings.
 */
#include "core/error_kinds.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

using resonaut::FormatNumber;

namespace {

struct Formatted {
    double value;
    std::string text;  // written with "." as the decimal separator
};

void PrintTo(const Formatted &c, std::ostream *os) { *os << c.value << " -> \"" << c.text << '"'; }

// Each case runs under "." and under ",", where every "." becomes ",".
class FormatTest : public testing::TestWithParam<std::tuple<Formatted, char>> {
protected:
    // The thousands separator is a space, so it differs from both decimal separators the tables
    // use.
    void SetUp() override { resonaut::SetNumberSettings(std::get<1>(GetParam()), ' '); }
    // Later tests in the same binary would otherwise start with whichever separator the last row
    // used.
    void TearDown() override { resonaut::SetNumberSettings('.', ','); }
    std::string Expected() const
    {
        std::string text = std::get<0>(GetParam()).text;
        // The expected texts hold no group separators, so replacing every point touches just the
        // decimal one: "5.4E17" becomes "5,4E17".
        std::replace(text.begin(), text.end(), '.', std::get<1>(GetParam()));
        return text;
    }
    double Value() const { return std::get<0>(GetParam()).value; }
};

// The two empty subclasses exist because GoogleTest binds tables to a suite name; each pattern
// thus gets its own rows on the shared fixture.
class FormatWholeTest : public FormatTest {};
class FormatHundredthsTest : public FormatTest {};

// Zero yields no digit, so 0.49 gives an empty text and -0.4 a bare "-". Ties go away from zero:
// 2.5 gives "3" and -2.5 gives "-3". From 1e17 on the text switches to an exponent.
TEST_P(FormatWholeTest, Pattern) { EXPECT_EQ(FormatNumber("##", Value()), Expected()); }
// No zero is written before the separator, so 0.05 gives ".05". The stored double decides near
// ties: 1.005 is held slightly below its decimal text, as 1.0049999999999999 to 17 digits, and
// gives "1", whereas 1.235 is held slightly above and gives "1.24".
TEST_P(FormatHundredthsTest, Pattern) { EXPECT_EQ(FormatNumber("##.##", Value()), Expected()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FormatWholeTest, testing::Combine(testing::Values(
    Formatted{0.0, ""}, Formatted{-0.0, ""}, Formatted{1e-300, ""}, Formatted{0.49, ""},
    Formatted{0.5, "1"}, Formatted{1.5, "2"}, Formatted{2.5, "3"},
    Formatted{2.4999999999999996, "2"}, Formatted{999.5, "1000"},
    Formatted{12345.678, "12346"}, Formatted{5400, "5400"},
    Formatted{99999999999999984.0, "99999999999999984"}, Formatted{1e17, "1E17"},
    Formatted{5.4e17, "5.4E17"}, Formatted{1.2345678901234567e20, "1.234567890123457E20"},
    Formatted{-0.4, "-"}, Formatted{-2.5, "-3"},
    Formatted{1e24, "1E24"},  // rendered 9.9999999999999998E23: the 16-digit rounding carries
    Formatted{1.7976931348623157e308, "1.797693134862316E308"}, Formatted{-1e17, "-1E17"},
    Formatted{5e-324, ""}), testing::Values('.', ',')));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FormatHundredthsTest, testing::Combine(testing::Values(
    Formatted{0.0, ""}, Formatted{-0.0, ""}, Formatted{0.004, ".00"}, Formatted{0.005, ".01"},
    Formatted{0.05, ".05"}, Formatted{0.1, ".1"}, Formatted{0.25, ".25"}, Formatted{0.995, "1"},
    Formatted{1.005, "1"}, Formatted{1.015, "1.01"}, Formatted{1.235, "1.24"},
    Formatted{2.675, "2.67"}, Formatted{12, "12"}, Formatted{12.5, "12.5"},
    Formatted{12.05, "12.05"}, Formatted{57.779999999999994, "57.78"},
    Formatted{999.995, "1000"}, Formatted{9.9951, "10"},
    Formatted{1234567.891, "1234567.89"},
    Formatted{1234567890123456.75, "1234567890123456.8"},
    // Exact ties at the 17th digit: the rendering rounds them to even.
    Formatted{1000000000000000.25, "1000000000000000.2"},
    Formatted{100000000000000.125, "100000000000000.12"},
    Formatted{1e16, "10000000000000000"}, Formatted{1e17, "1E17"},
    Formatted{-0.004, "-.00"}, Formatted{-0.5, "-.5"}, Formatted{-12.345, "-12.35"},
    Formatted{1e-300, ".00"}), testing::Values('.', ',')));
// clang-format on

TEST(FormatNumber, NanRaisesInvalidOp)
{
    for (const char *pattern : {"##", "##.##"}) {
        try {
            FormatNumber(pattern, std::numeric_limits<double>::quiet_NaN());
            FAIL() << pattern;
        } catch (const resonaut::EInvalidOp &e) {
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
    }
}

// What the calculations write, the fields later read back under the same separator.
TEST(FormatNumber, RoundTripsThroughParseNumber)
{
    for (char decimal : {'.', ','}) {
        // The thousands separator has to differ from the decimal one in both passes, hence the
        // space when the comma is the decimal separator.
        resonaut::SetNumberSettings(decimal, decimal == '.' ? ',' : ' ');
        EXPECT_EQ(resonaut::ParseNumber(FormatNumber("##.##", 0.25)), 0.25);
        EXPECT_EQ(resonaut::ParseNumber(FormatNumber("##", 5.4e17)), 5.4e17);
        // Formatting loses the value here: 0.004 is written as ".00", which reads back as zero.
        EXPECT_EQ(resonaut::ParseNumber(FormatNumber("##.##", 0.004)), 0.0);
        EXPECT_EQ(resonaut::ParseNumber(FormatNumber("##.##", 57.779999999999994)), 57.78);
        // -0.4 is written as "-", a sign with neither digit nor separator, which ParseNumber
        // refuses.
        EXPECT_THROW(resonaut::ParseNumber(FormatNumber("##", -0.4)), resonaut::EConvertError);
    }
    resonaut::SetNumberSettings('.', ',');
}

}  // namespace
