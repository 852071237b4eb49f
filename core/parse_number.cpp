// Field text to double.
#include "core/errors.h"
#include "core/number_text.h"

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
    throw EConvertError("\"" + std::string(text) + "\" is an invalid float");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::int64_t Clamp(std::int64_t v)
{
    return v > kExponentLimit ? kExponentLimit : (v < -kExponentLimit ? -kExponentLimit : v);
}

// The text as the grammar sees it: the first decimal separator reads as ".",
// and the blanks and control characters at both ends are gone.
class Cleaned {
public:
    Cleaned(std::string_view text, char decimalSeparator)
        : text_(text), point_(text.find(decimalSeparator))
    {
        while (begin_ < text_.size() && Blank(begin_))
            ++begin_;
        end_ = text_.size();
        while (end_ > begin_ && Blank(end_ - 1))
            --end_;
    }
    std::size_t size() const { return end_ - begin_; }
    char operator[](std::size_t i) const { return Raw(begin_ + i); }

private:
    char Raw(std::size_t i) const { return i == point_ ? '.' : text_[i]; }
    bool Blank(std::size_t i) const { return static_cast<unsigned char>(Raw(i)) <= 0x20; }

    std::string_view text_;
    std::size_t point_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

bool IsWord(const Cleaned &s, std::size_t from, const char (&word)[4])
{
    if (s.size() - from != 3)
        return false;
    for (std::size_t k = 0; k < 3; ++k)
        if (Lower(s[from + k]) != word[k])
            return false;
    return true;
}

// M x 10^Q as the nearest double; M is at most 10^19.
double Scale(std::uint64_t m, std::int64_t q)
{
    // 20 digits, "e" and a signed exponent of at most 6 digits.
    char buffer[32];
    char *end = std::to_chars(buffer, buffer + 20, m).ptr;
    *end = 'e';
    end = std::to_chars(end + 1, buffer + sizeof buffer, q).ptr;
    double value = 0.0;
    const auto result = std::from_chars(buffer, end, value);
    if (result.ec == std::errc::result_out_of_range)
        return q > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
}

}  // namespace

double ParseNumber(std::string_view text)
{
    const char decimal = DecimalSeparator();
    const char thousands = ThousandsSeparator();
    if (thousands != decimal && text.find(thousands) != std::string_view::npos)
        Refuse(text);
    if (decimal != '.' && text.find('.') != std::string_view::npos)
        Refuse(text);

    const Cleaned s(text, decimal);
    if (s.size() > kMaxLength)
        Refuse(text);

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i >= s.size())
        Refuse(text);

    if (IsWord(s, i, "inf"))
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (IsWord(s, i, "nan"))
        return std::numeric_limits<double>::quiet_NaN();

    const char first = s[i];
    if (!IsDigit(first) && first != '.' && first != 'e' && first != 'E')
        Refuse(text);

    // Significand: the first 19 significant digits build M; the 20th and any
    // later non-zero digit round it, half to even.
    std::uint64_t m = 0;
    int taken = 0;
    int roundDigit = -1;      // the 20th significant digit, once seen
    bool stickyAfter = false;  // a non-zero digit after the 20th
    std::int64_t q = 0;
    bool afterPoint = false;

    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.') {
            if (afterPoint)
                Refuse(text);
            afterPoint = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        const int digit = c - '0';
        if (taken == 0 && digit == 0) {
            if (afterPoint)
                --q;  // a zero right after the point, before any significant digit
            continue;
        }
        if (taken < kSignificandDigits) {
            m = m * 10 + static_cast<std::uint64_t>(digit);
            ++taken;
            if (afterPoint)
                --q;
        } else {
            if (!afterPoint)
                q = Clamp(q + 1);
            if (roundDigit < 0)
                roundDigit = digit;
            else if (digit != 0)
                stickyAfter = true;
        }
    }

    std::int64_t written = 0;
    if (i < s.size()) {
        if (s[i] != 'e' && s[i] != 'E')
            Refuse(text);
        ++i;
        if (i >= s.size())
            Refuse(text);
        bool negativeExponent = false;
        if (s[i] == '+' || s[i] == '-') {
            negativeExponent = s[i] == '-';
            ++i;
        }
        for (; i < s.size(); ++i) {
            if (!IsDigit(s[i]))
                Refuse(text);
            written = Clamp(written * 10 + (s[i] - '0'));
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
