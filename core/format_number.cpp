// Result to field text, by the patterns "##" and "##.##".
#include "core/errors.h"
#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace resonaut {
namespace {

constexpr int kRenderedDigits = 17;

// The magnitude rounded to 17 significant digits (ties to even on the exact
// value): digits d1..d17 and P, the number of digits before the point.
struct Rendering {
    char digits[kRenderedDigits];
    int p;
};

Rendering Render(double magnitude)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                         std::chars_format::scientific, kRenderedDigits - 1);
    // buffer: d.dddddddddddddddde[+-]x...
    Rendering r{};
    r.digits[0] = buffer[0];
    for (int k = 1; k < kRenderedDigits; ++k)
        r.digits[k] = buffer[k + 1];
    int exponent = 0;
    const char *e = buffer + kRenderedDigits + 2;  // past "e"
    const bool negative = *e == '-';
    std::from_chars(e + 1, end, exponent);
    r.p = (negative ? -exponent : exponent) + 1;
    return r;
}

// Writes an unsigned integer in decimal.
void AppendInteger(std::string &out, std::uint64_t v)
{
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, end);
}

// The rendered number in units of 10^-places, rounded half up at that place.
std::uint64_t RoundHalfUp(const Rendering &r, int places)
{
    const int kept = r.p + places;  // digits of the rendering left of the cut
    if (kept < 0)
        return 0;  // the first dropped digit is a leading zero
    std::uint64_t value = 0;
    for (int k = 0; k < kept; ++k)
        value = value * 10 + static_cast<std::uint64_t>(k < kRenderedDigits ? r.digits[k] - '0' : 0);
    if (kept < kRenderedDigits && r.digits[kept] >= '5')
        ++value;
    return value;
}

// Magnitudes of 10^17 and more: 16 significant digits, half up, and "E".
std::string ExponentForm(const Rendering &r, bool negative, char decimal)
{
    char digits[kRenderedDigits - 1];
    for (int k = 0; k < kRenderedDigits - 1; ++k)
        digits[k] = r.digits[k];
    int power = r.p - 1;
    if (r.digits[kRenderedDigits - 1] >= '5') {
        int k = kRenderedDigits - 2;
        while (k >= 0 && digits[k] == '9')
            digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits[0] = '1';  // all nines carried into a new leading digit
            ++power;
        }
    }
    int last = kRenderedDigits - 2;
    while (last > 0 && digits[last] == '0')
        --last;

    std::string out;
    if (negative)
        out += '-';
    out += digits[0];
    if (last > 0) {
        out += decimal;
        out.append(digits + 1, digits + last + 1);
    }
    out += 'E';
    AppendInteger(out, static_cast<std::uint64_t>(power));
    return out;
}

}  // namespace

std::string FormatNumber(std::string_view pattern, double value)
{
    if (std::isnan(value))
        throw EInvalidOp();  // comparing NaN with zero is an invalid operation
    if (value == 0.0)
        return {};
    if (std::isinf(value))
        return std::signbit(value) ? "-INF" : "INF";  // never produced by a calculation

    const bool negative = std::signbit(value);
    const char decimal = DecimalSeparator();
    const Rendering r = Render(std::fabs(value));
    if (r.p >= 18)
        return ExponentForm(r, negative, decimal);

    std::string out;
    if (negative)
        out += '-';
    if (pattern == "##.##") {
        const std::uint64_t hundredths = RoundHalfUp(r, 2);
        if (hundredths == 0) {
            out += decimal;
            out += "00";
            return out;
        }
        if (hundredths / 100 != 0)
            AppendInteger(out, hundredths / 100);
        const auto fraction = static_cast<int>(hundredths % 100);
        if (fraction != 0) {
            out += decimal;
            out += static_cast<char>('0' + fraction / 10);
            if (fraction % 10 != 0)
                out += static_cast<char>('0' + fraction % 10);
        }
        return out;
    }
    const std::uint64_t units = RoundHalfUp(r, 0);
    if (units != 0)
        AppendInteger(out, units);
    return out;
}

}  // namespace resonaut
