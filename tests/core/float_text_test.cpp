// The double conversions under the number text, through whichever pair the
// build chose; and, where the standard library has its own, {fmt} and
// fast_float against it on exact ties and arbitrary doubles.
#include "core/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#if RESONAUT_FLOAT_TEXT_AGREEMENT
#include "core/float_text_libraries.h"

#include <random>
#endif

namespace {

std::uint64_t Bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct Rendered {
    double value;
    int digits;  // after the point
    const char *scientific;
    const char *fixed;
};

void PrintTo(const Rendered &c, std::ostream *os) { *os << c.scientific << " with " << c.digits << " digits"; }

class FloatTextRenderTest : public testing::TestWithParam<Rendered> {};

TEST_P(FloatTextRenderTest, RoundsTheExactValueTiesToEven)
{
    const Rendered &c = GetParam();
    char buffer[720];
    EXPECT_EQ(std::string(buffer, resonaut::ScientificText(buffer, buffer + sizeof buffer, c.value, c.digits)),
              c.scientific);
    EXPECT_EQ(std::string(buffer, resonaut::FixedText(buffer, buffer + sizeof buffer, c.value, c.digits)), c.fixed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FloatTextRenderTest, testing::Values(
    // Exact ties at the 17th significant digit: to even, not half up.
    Rendered{1000000000000000.25, 16, "1.0000000000000002e+15", "1000000000000000.2500000000000000"},
    Rendered{100000000000000.125, 16, "1.0000000000000012e+14", "100000000000000.1250000000000000"},
    Rendered{100000000000000.375, 16, "1.0000000000000038e+14", "100000000000000.3750000000000000"},
    // Ties at the last decimal, and a value just below one (2.675 is 2.67499...).
    Rendered{0.125, 2, "1.25e-01", "0.12"}, Rendered{0.375, 2, "3.75e-01", "0.38"},
    Rendered{2.5, 0, "2e+00", "2"}, Rendered{3.5, 0, "4e+00", "4"}, Rendered{2.675, 2, "2.67e+00", "2.67"},
    // The ends of the doubles, and the three-digit exponents.
    Rendered{5e-324, 16, "4.9406564584124654e-324", "0.0000000000000000"},
    Rendered{1.7976931348623157e308, 16, "1.7976931348623157e+308",
             "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781"
             "7154045895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586"
             "8508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184"
             "124858368.0000000000000000"},
    Rendered{1e22, 0, "1e+22", "10000000000000000000000"}, Rendered{0.0, 1, "0.0e+00", "0.0"},
    Rendered{-0.0, 0, "-0e+00", "-0"}, Rendered{-57.779999999999994, 3, "-5.778e+01", "-57.780"}));
// clang-format on

struct Read {
    const char *text;
    double value;
};

void PrintTo(const Read &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class FloatTextReadTest : public testing::TestWithParam<Read> {};

TEST_P(FloatTextReadTest, GivesTheNearestDouble)
{
    const Read &c = GetParam();
    const char *const end = c.text + std::strlen(c.text);
    double value = -1.0;
    const std::from_chars_result result = resonaut::ReadDouble(c.text, end, value);
    EXPECT_EQ(result.ec, std::errc());
    EXPECT_EQ(result.ptr, end);
    EXPECT_EQ(Bits(value), Bits(c.value));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FloatTextReadTest, testing::Values(
    Read{"0.1", 0.1}, Read{"5.778e1", 57.78},
    // Halfway between two doubles: to the even one, either way.
    Read{"9007199254740993", 9007199254740992.0}, Read{"9007199254740995", 9007199254740996.0},
    // A hair above halfway rounds up.
    Read{"9007199254740993.0000000000000000000001", 9007199254740994.0},
    Read{"2.2250738585072011e-308", 2.2250738585072009e-308}, Read{"4.9406564584124654e-324", 5e-324},
    Read{"1.7976931348623157e308", 1.7976931348623157e308}, Read{"12345678901234567890e-19", 1.2345678901234567}));
// clang-format on

TEST(FloatText, ReadStopsAtTheFirstCharacterPastTheNumber)
{
    const char text[] = "2.5e3x";
    double value = 0.0;
    const std::from_chars_result result = resonaut::ReadDouble(text, text + 6, value);
    EXPECT_EQ(result.ptr, text + 5);
    EXPECT_EQ(value, 2500.0);
    EXPECT_EQ(resonaut::ReadDouble(text + 5, text + 6, value).ec, std::errc::invalid_argument);
}

#if RESONAUT_FLOAT_TEXT_AGREEMENT
namespace libraries = resonaut::float_text_libraries;

std::string StandardScientific(double value, int digits)
{
    char buffer[64];
    return std::string(buffer,
                       std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits).ptr);
}

std::string StandardFixed(double value, int digits)
{
    char buffer[800];
    return std::string(buffer,
                       std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits).ptr);
}

std::string LibraryScientific(double value, int digits)
{
    char buffer[64];
    return std::string(buffer, libraries::ScientificText(buffer, buffer + sizeof buffer, value, digits));
}

std::string LibraryFixed(double value, int digits)
{
    char buffer[800];
    return std::string(buffer, libraries::FixedText(buffer, buffer + sizeof buffer, value, digits));
}

// A + k / 2^j with A of 18 - j digits and k odd: exactly 18 significant
// digits, the last a 5, so the 17-digit rendering and the rendering with j - 1
// decimals both fall on a tie.
TEST(FloatTextAgreement, ExactTiesRoundAsTheStandardLibraryRounds)
{
    std::mt19937_64 random(20270102);
    int ties = 0;
    for (int j = 2; j <= 17; ++j) {
        const double low = std::pow(10.0, 17 - j);
        const double high = std::fmin(std::pow(10.0, 18 - j), std::ldexp(1.0, 53 - j));
        const auto step = std::ldexp(1.0, -j);
        std::uniform_int_distribution<std::uint64_t> whole(static_cast<std::uint64_t>(low),
                                                           static_cast<std::uint64_t>(high) - 1);
        std::uniform_int_distribution<std::uint64_t> odd(0, (std::uint64_t{1} << (j - 1)) - 1);
        for (int n = 0; n < 500; ++n, ++ties) {
            const double value = static_cast<double>(whole(random)) + static_cast<double>(2 * odd(random) + 1) * step;
            ASSERT_EQ(LibraryScientific(value, 16), StandardScientific(value, 16)) << j;
            ASSERT_EQ(LibraryFixed(value, j - 1), StandardFixed(value, j - 1)) << j;
            ASSERT_EQ(LibraryScientific(-value, 16), StandardScientific(-value, 16)) << j;
        }
    }
    EXPECT_EQ(ties, 16 * 500);
}

// Doubles from every binade, each rendered at every precision the number
// text uses and read back from its 17-digit text and from shorter ones.
TEST(FloatTextAgreement, ArbitraryDoublesRenderAndReadAsTheStandardLibrary)
{
    std::mt19937_64 random(1971);
    for (int n = 0; n < 20000; ++n) {
        // Any sign and significand, any finite exponent.
        const std::uint64_t bits = (random() & ~(std::uint64_t{0x7FF} << 52)) | ((random() % 0x7FF) << 52);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        const int digits = static_cast<int>(random() % 17);
        ASSERT_EQ(LibraryScientific(value, digits), StandardScientific(value, digits)) << bits;
        ASSERT_EQ(LibraryFixed(value, digits), StandardFixed(value, digits)) << bits;
        for (const std::string &text : {StandardScientific(value, 16), StandardScientific(value, digits)}) {
            double standard = 0.0, library = 0.0;
            const auto expected = std::from_chars(text.data(), text.data() + text.size(), standard);
            const auto got = libraries::ReadDouble(text.data(), text.data() + text.size(), library);
            ASSERT_EQ(got.ptr, expected.ptr) << text;
            if (expected.ec == std::errc::result_out_of_range) {
                // Beyond the doubles the standard library leaves the value alone.
                ASSERT_TRUE(library == 0.0 || std::isinf(library)) << text;
            } else {
                ASSERT_EQ(got.ec, expected.ec) << text;
                ASSERT_EQ(Bits(library), Bits(standard)) << text;
            }
        }
    }
}
#endif

}  // namespace
