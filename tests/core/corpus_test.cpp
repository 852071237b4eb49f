// The public parse-number-fxx corpus: each line holds the correctly rounded
// double of a decimal text. The significand is built from 19 significant
// digits, so texts with more may differ from the exact rounding by one step.
#include "core/error_kinds.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A corpus line has a fixed layout: the double's 16 hex digits start at column 14 and end before
// column 30, one separator follows, and the decimal text runs from column 31 to the end of the
// line.
constexpr std::size_t kTextColumn = 31;
constexpr std::size_t kMaxLength = 255;

// Counts digits from the first non-zero one up to the exponent. Signs, the point and leading zeros
// add nothing, while zeros after the first non-zero digit do count: "0.00120e5" gives 3, and a
// text of zeros gives 0.
int SignificantDigits(const std::string &text)
{
    int count = 0;
    bool started = false;
    for (char c : text) {
        if (c == 'e' || c == 'E')
            break;
        if (c < '0' || c > '9')
            continue;
        started = started || c != '0';
        count += started ? 1 : 0;
    }
    return count;
}

// The double's bits (std::bit_cast is missing from libc++ 13 of the WebAssembly build).
std::uint64_t Bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

class CorpusTest : public testing::TestWithParam<const char *> {};

TEST_P(CorpusTest, MatchesTheCorrectlyRoundedValue)
{
    const std::filesystem::path file = std::filesystem::path(RESONAUT_CORPUS_DIR) / GetParam();
    std::ifstream in(file);
    ASSERT_TRUE(in) << "corpus file missing: " << file;
    // The separators persist between calls, so a pair left by an earlier test would change how the
    // corpus texts read.
    resonaut::SetNumberSettings('.', ',');

    std::string line;
    int lines = 0, exact = 0, nearby = 0, refused = 0;
    while (std::getline(in, line)) {
        ASSERT_GT(line.size(), kTextColumn) << line;
        ++lines;
        const std::string text = line.substr(kTextColumn);
        // The length check above makes this substr valid and leaves at least one character of
        // decimal text.
        const std::uint64_t expected = std::stoull(line.substr(14, 16), nullptr, 16);
        if (text.size() > kMaxLength) {
            EXPECT_THROW(resonaut::ParseNumber(text), resonaut::EConvertError) << text;
            ++refused;
            continue;
        }
        const auto got = Bits(resonaut::ParseNumber(text));
        if (SignificantDigits(text) <= 19) {
            EXPECT_EQ(got, expected) << text;
            ++exact;
        } else {
            // For two doubles of the same sign, neighbouring values have neighbouring bit
            // patterns, so the difference counts representable steps. The larger is taken first
            // because an unsigned subtraction would wrap.
            const auto distance = got > expected ? got - expected : expected - got;
            EXPECT_LE(distance, 1u) << text;
            ++nearby;
        }
    }
    // Without this an empty corpus file would pass, since the loop would compare nothing.
    EXPECT_GT(lines, 0);
    std::cout << GetParam() << ": " << lines << " lines, " << exact << " exact, " << nearby << " within one step, "
              << refused << " refused (over 255 bytes)\n";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, CorpusTest,
                         testing::Values("exhaustive-float16.txt", "freetype-2-7.txt",
                                         "google-wuffs.txt", "lemire-fast-float.txt",
                                         "more-test-cases.txt", "tencent-rapidjson.txt"),
                         [](const auto &p) {
                             // GoogleTest accepts letters, digits and underscores in a parameter
                             // name, so the extension is cut and dashes are replaced:
                             // "freetype-2-7.txt" becomes "freetype_2_7".
                             std::string name = p.param;
                             name = name.substr(0, name.find('.'));
                             for (char &c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });
// clang-format on

}  // namespace
