// Field text to double.
#include "core/error_kinds.h"
#include "core/float_text.h"
#include "core/number_text_settings.h"
#include "core/number_text.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace resonaut {
namespace {

constexpr std::size_t kMaxLength = 255;
constexpr int kSignificandDigits = 19;
// Any exponent beyond this gives infinity or zero for every 19-digit significand,
// so sums of exponents are held within it.
constexpr std::int64_t kExponentLimit = 100000;

[[noreturn]] void Refuse(std::string_view text)
{
    // The text is quoted as typed, whatever the language.
    throw EConvertError(FillIn(Translate("\"{0}\" is an invalid float"), {text}));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::int64_t Clamp(std::int64_t v)
{
    return v > kExponentLimit ? kExponentLimit : (v < -kExponentLimit ? -kExponentLimit : v);
}

// An inline search: field texts are a few bytes, too short to pay for a call.
bool Contains(std::string_view text, char c) { return std::find(text.begin(), text.end(), c) != text.end(); }

// Whether c can stand in a text the grammar takes: a blank or control
// character at either end, a sign, a digit, the point, an exponent's "e", or
// a letter of "inf" and "nan". A text holding any other character is refused
// by the grammar wherever it stands, so a separator outside this set needs no
// search of its own.
bool GrammarMayTake(char c)
{
    switch (Lower(c)) {
    case '+':
    case '-':
    case '.':
    case 'e':
    case 'i':
    case 'n':
    case 'f':
    case 'a': return true;
    default: return IsDigit(c) || static_cast<unsigned char>(c) <= 0x20;
    }
}

// The text as the grammar sees it: the first decimal separator reads as ".",
// and the blanks and control characters at both ends are gone. Only a
// separator other than "." needs a copy.
class Cleaned {
public:
    std::string_view view;

    // False when a rule refuses the text before the grammar is applied.
    bool Clean(std::string_view text, char decimal, char thousands)
    {
        if (thousands != decimal && GrammarMayTake(thousands) && Contains(text, thousands))
            return false;  // a group separator anywhere
        if (decimal == '.')
            return Trim(text, std::string_view::npos);
        if (Contains(text, '.'))
            return false;  // a point where the separator is another character
        return Trim(text, text.find(decimal));
    }

private:
    // The text without blanks at its ends, its byte at `point` read as ".".
    bool Trim(std::string_view text, std::size_t point)
    {
        auto raw = [&](std::size_t i) { return i == point ? '.' : text[i]; };
        auto blank = [&](std::size_t i) { return static_cast<unsigned char>(raw(i)) <= 0x20; };
        std::size_t begin = 0, end = text.size();
        while (begin < end && blank(begin))
            ++begin;
        while (end > begin && blank(end - 1))
            --end;
        if (end - begin > kMaxLength)
            return false;
        if (point == std::string_view::npos) {
            view = text.substr(begin, end - begin);
        } else {
            for (std::size_t i = begin; i < end; ++i)
                copy_[i - begin] = raw(i);
            view = std::string_view(copy_, end - begin);
        }
        return true;
    }

private:
    char copy_[kMaxLength];
};

bool IsWord(const char *p, const char *end, const char (&word)[4])
{
    if (end - p != 3)
        return false;
    for (int k = 0; k < 3; ++k)
        if (Lower(p[k]) != word[k])
            return false;
    return true;
}

// M x 10^Q through the correctly rounded conversion of the text, for
// the rare texts that Eisel-Lemire leaves undecided.
double ScaleByText(std::uint64_t m, std::int64_t q)
{
    // 20 digits, "e" and a signed exponent of at most 6 digits.
    char buffer[32];
    char *end = std::to_chars(buffer, buffer + 20, m).ptr;
    *end = 'e';
    end = std::to_chars(end + 1, buffer + sizeof buffer, q).ptr;
    double value = 0.0;
    const auto result = ReadDouble(buffer, end, value);
    if (result.ec == std::errc::result_out_of_range)
        return q > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
}

// M x 10^Q as the nearest double, ties to even; M is at most 10^19.
double Scale(std::uint64_t m, std::int64_t q)
{
    // Both factors exact: one rounding gives the nearest double.
    static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (m <= (std::uint64_t{1} << 53) && q >= -22 && q <= 22) {
        const auto exactM = static_cast<double>(m);
        return q >= 0 ? exactM * kExactPowers[q] : exactM / kExactPowers[-q];
    }
    // Eisel-Lemire: exact for all but the rare inputs it reports as undecided.
    const auto am = fast_float::compute_float<fast_float::binary_format<double>>(q, m);
    if (am.power2 >= 0) {
        double value = 0.0;
        fast_float::to_float(false, am, value);
        return value;
    }
    return ScaleByText(m, q);
}

}  // namespace

double ParseNumber(std::string_view text)
{
    Cleaned cleaned;
    if (!cleaned.Clean(text, number_settings::decimalSeparator, number_settings::thousandsSeparator))
        Refuse(text);
    const char *p = cleaned.view.data();
    const char *const end = p + cleaned.view.size();

    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    if (p >= end)
        Refuse(text);

    if (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N') {
        if (IsWord(p, end, "inf"))
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        if (IsWord(p, end, "nan"))
            return std::numeric_limits<double>::quiet_NaN();
        Refuse(text);
    }
    if (!IsDigit(*p) && *p != '.' && *p != 'e' && *p != 'E')
        Refuse(text);

    // Significand: leading zeros, and zeros right after the point before any
    // significant digit, are skipped; the first 19 significant digits build M;
    // the 20th and any later non-zero digit round it, half to even.
    std::uint64_t m = 0;
    int taken = 0;
    int roundDigit = -1;       // the 20th significant digit, once seen
    bool stickyAfter = false;  // a non-zero digit after the 20th
    std::int64_t q = 0;
    // A run of digits, in the integer part or after the point.
    auto digits = [&](bool fraction) {
        const char *first = p;
        // Eight digits at a time where the text allows it.
        while (end - p >= 8 && taken + 8 <= kSignificandDigits && fast_float::is_made_of_eight_digits_fast(p)) {
            m = m * 100000000 + fast_float::parse_eight_digits_unrolled(p);
            p += 8;
            taken += 8;
        }
        for (; p < end && IsDigit(*p) && taken < kSignificandDigits; ++p)
            m = m * 10 + static_cast<std::uint64_t>(*p - '0'), ++taken;
        if (fraction)
            q -= p - first;  // fraction digits among the first 19
        for (; p < end && IsDigit(*p); ++p) {
            if (roundDigit < 0)
                roundDigit = *p - '0';
            else
                stickyAfter = stickyAfter || *p != '0';
            if (!fraction)
                q = Clamp(q + 1);  // integer digits beyond the 19th
        }
    };
    while (p < end && *p == '0')
        ++p;
    digits(false);
    if (p < end && *p == '.') {
        ++p;
        if (taken == 0)
            for (; p < end && *p == '0'; ++p)
                --q;
        digits(true);
    }

    // Exponent: "E" or "e", then a sign with zero or more digits, or digits.
    std::int64_t written = 0;
    if (p < end) {
        if (*p != 'e' && *p != 'E')
            Refuse(text);
        if (++p >= end)
            Refuse(text);
        bool negativeExponent = false;
        if (*p == '+' || *p == '-')
            negativeExponent = *p++ == '-';
        for (; p < end; ++p) {
            if (!IsDigit(*p))
                Refuse(text);
            written = Clamp(written * 10 + (*p - '0'));
        }
        if (negativeExponent)
            written = -written;
    }

    if (roundDigit > 5 || (roundDigit == 5 && (stickyAfter || (m & 1) != 0)))
        ++m;

    if (m == 0)
        return negative ? -0.0 : 0.0;
    const double magnitude = Scale(m, Clamp(q + written));
    return negative ? -magnitude : magnitude;
}

}  // namespace resonaut
