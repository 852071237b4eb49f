/*
 * Pins which texts ParseNumber accepts, what value each gives, and the error for those it refuses.
 * The tables run under a point with a comma for thousands and under a comma with a space, because
 * the separators change both the decimal mark and the set of refused characters. Those settings
 * persist between calls, so each fixture or test installs its own pair before parsing. Accepted
 * rows compare exact doubles, and refused rows compare the whole message.
 */
#include "core/error_kinds.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using resonaut::EConvertError;
using resonaut::ParseNumber;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Accepted {
    std::string text;
    double value;
};

// The quotes make leading and trailing blanks visible in a failure report.
void PrintTo(const Accepted &c, std::ostream *os) { *os << '"' << c.text << '"'; }

// Separators "." and ",".
class ParsePointTest : public testing::TestWithParam<Accepted> {
protected:
    void SetUp() override { resonaut::SetNumberSettings('.', ','); }
};

// The rows show where the grammar is lenient: "1e+" reads as 1 though "1e" is refused, and "e5"
// reads as 0 though "E" is refused. Magnitudes out of range are no error either: 1e400 becomes
// infinity and 1e-400 zero.
TEST_P(ParsePointTest, GivesTheValue)
{
    const Accepted &c = GetParam();
    const double v = ParseNumber(c.text);
    EXPECT_EQ(v, c.value);
    // -0.0 compares equal to 0.0, so the sign needs its own check; "-." and "-1e-400" must both
    // give negative zero.
    EXPECT_EQ(std::signbit(v), std::signbit(c.value));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ParsePointTest, testing::Values(
    Accepted{"5", 5}, Accepted{" 5 ", 5}, Accepted{"007", 7}, Accepted{"5.", 5},
    Accepted{"5\t", 5}, Accepted{"\n\r5\x01", 5}, Accepted{".5", 0.5},
    Accepted{"2.5e-3", 0.0025}, Accepted{"1e5", 100000}, Accepted{"1E5", 100000},
    Accepted{"1e+", 1}, Accepted{"1e-", 1}, Accepted{"1e+2", 100}, Accepted{"+1.5", 1.5},
    Accepted{".", 0}, Accepted{"+.", 0}, Accepted{"e5", 0}, Accepted{".e3", 0},
    Accepted{"-.", -0.0}, Accepted{"-0", -0.0}, Accepted{"0", 0}, Accepted{"-2.5", -2.5},
    Accepted{"inf", kInf}, Accepted{"+Inf", kInf}, Accepted{"-INF", -kInf},
    Accepted{"1e400", kInf}, Accepted{"-1e400", -kInf}, Accepted{"1e-400", 0},
    Accepted{"-1e-400", -0.0},
    Accepted{"1e99999999999999999999", kInf}, Accepted{"0e99999999999999999999", 0},
    Accepted{"1e-99999999999999999999", 0},
    Accepted{"12345678901234567890123", 1.2345678901234568e22},
    Accepted{"0.000123", 0.000123}, Accepted{"000.000123e3", 0.123},
    Accepted{"4.9406564584124654e-324", 4.9406564584124654e-324},
    Accepted{"2.2250738585072011e-308", 2.2250738585072011e-308},
    Accepted{"1.7976931348623157e308", 1.7976931348623157e308},
    Accepted{"1.7976931348623159e308", kInf},
    // The 20th significant digit rounds the 19-digit significand, half to even.
    Accepted{"12345678901234567894", 1234567890123456789e1},
    Accepted{"12345678901234567895", 1234567890123456790e1},   // 5, M odd: up
    Accepted{"12345678901234567885", 1234567890123456788e1},   // 5, M even: stays
    Accepted{"123456789012345678850001", 1234567890123456789e5},  // 5 then non-zero: up
    Accepted{"99999999999999999995", 1e20},                    // carries into 10^19
    Accepted{"9007199254740993", 9007199254740992.0},           // exact halfway, to even
    Accepted{"0.1", 0.1}, Accepted{"3.3", 3.3}, Accepted{"57.78", 57.78}));
// clang-format on

TEST(ParseNumber, NanInAnyCaseAndSign)
{
    resonaut::SetNumberSettings('.', ',');
    // NaN is unequal to itself, so these texts cannot be rows of the table, which compares with
    // EXPECT_EQ.
    for (const char *text : {"nan", "NaN", "-NaN", "+nAn", " nan "})
        EXPECT_TRUE(std::isnan(ParseNumber(text))) << text;
}

// The limit applies after trimming: two spaces, 255 digits and a tab are 258 bytes and pass, while
// 256 digits are refused. The value, about 1e255, is well inside the range of a double.
TEST(ParseNumber, AcceptsExactly255Bytes)
{
    resonaut::SetNumberSettings('.', ',');
    const std::string digits255(255, '9');
    EXPECT_TRUE(std::isfinite(ParseNumber(digits255)));
    EXPECT_TRUE(std::isfinite(ParseNumber("  " + digits255 + "\t")));  // trimmed first
    EXPECT_THROW(ParseNumber(std::string(256, '9')), EConvertError);
}

// Each row carries its own separators, so one suite serves both tables.
struct Refused {
    char decimal;
    char thousands;
    std::string text;
};

void PrintTo(const Refused &c, std::ostream *os) { *os << '"' << c.text << "\" with '" << c.decimal << '\''; }

class ParseRefusedTest : public testing::TestWithParam<Refused> {};

TEST_P(ParseRefusedTest, RaisesConvertErrorNamingTheText)
{
    const Refused &c = GetParam();
    resonaut::SetNumberSettings(c.decimal, c.thousands);
    try {
        ParseNumber(c.text);
        FAIL() << "accepted";
    } catch (const EConvertError &e) {
        // Compares complete strings, not a C string, because one row holds a zero byte that would
        // end the comparison early. The quoted text keeps its surrounding blanks, as in the rows
        // made of spaces alone.
        EXPECT_EQ(e.message(), "\"" + c.text + "\" is an invalid float");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Point, ParseRefusedTest, testing::Values(
    Refused{'.', ',', ""}, Refused{'.', ',', " "}, Refused{'.', ',', "   "},
    Refused{'.', ',', "-"}, Refused{'.', ',', "+"}, Refused{'.', ',', "E"},
    Refused{'.', ',', "1e"}, Refused{'.', ',', "--5"}, Refused{'.', ',', "+-5"},
    Refused{'.', ',', "5-"}, Refused{'.', ',', "- 5"}, Refused{'.', ',', "5 5"},
    Refused{'.', ',', "1.2.3"}, Refused{'.', ',', "0x10"}, Refused{'.', ',', "1,5"},
    Refused{'.', ',', "1,000"}, Refused{'.', ',', "Infinity"}, Refused{'.', ',', "1e5x"},
    Refused{'.', ',', "abc"}, Refused{'.', ',', "infx"}, Refused{'.', ',', "in"},
    Refused{'.', ',', "1e+-2"}, Refused{'.', ',', "1e2.5"}, Refused{'.', ',', "١"},
    Refused{'.', ',', "1\xC2\xA0" "5"}, Refused{'.', ',', std::string("1\0", 2) + "5"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(CommaAndSpace, ParseRefusedTest, testing::Values(
    Refused{',', ' ', "1.5"}, Refused{',', ' ', "5."}, Refused{',', ' ', "0.1"},
    Refused{',', ' ', " 5 "}, Refused{',', ' ', "1 000"}, Refused{',', ' ', "1,2,3"},
    Refused{',', ' ', ""}, Refused{',', ' ', ",,"}));
// clang-format on

class ParseCommaTest : public testing::TestWithParam<Accepted> {
protected:
    // With a space as the thousands separator, a space is refused even as padding: " 5 " fails
    // here but reads as 5 under the point settings. A tab is still trimmed.
    void SetUp() override { resonaut::SetNumberSettings(',', ' '); }
};

TEST_P(ParseCommaTest, GivesTheValue) { EXPECT_EQ(ParseNumber(GetParam().text), GetParam().value); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ParseCommaTest, testing::Values(
    Accepted{"1,5", 1.5}, Accepted{"5,", 5}, Accepted{",5", 0.5}, Accepted{",", 0},
    Accepted{"5\t", 5}, Accepted{"\t5", 5}, Accepted{"2,5e-3", 0.0025}, Accepted{"inf", kInf}));
// clang-format on

// With equal separators the thousands rule does not apply.
TEST(ParseNumber, EqualSeparatorsAreNotGroupSeparators)
{
    // If the group rule still applied, the comma in "1,25" would be refused as a thousands
    // separator before it could serve as the decimal one.
    resonaut::SetNumberSettings(',', ',');
    EXPECT_EQ(ParseNumber("1,25"), 1.25);
    resonaut::SetNumberSettings('.', ',');
}

}  // namespace
