// Result to field text, by the patterns "##" and "##.##". The text is built
// in place around the digits of the 17-digit rendering, in one char buffer,
// and becomes a string once at the end.
#include "core/error_kinds.h"
#include "core/float_text.h"
#include "core/number_text_settings.h"
#include "core/number_text.h"

#include <cmath>

namespace resonaut {
namespace {

constexpr int kRenderedDigits = 17;

// A text under construction: [begin, end) of its buffer.
struct Text {
    char buffer[40];
    char *begin;
    char *end;

    void Put(char c) { *end++ = c; }
    void PutInFront(char c) { *--begin = c; }
    std::string String() const { return std::string(begin, static_cast<std::size_t>(end - begin)); }
};

// Renders the magnitude with 17 significant digits (ties to even on the exact
// value) into the text's buffer, digits d1..d17 in a row with room for a sign
// and a carried digit before them and two more digits after them. Returns P,
// the number of digits before the point.
int Render(double magnitude, Text &text)
{
    // From the third character: d.dddddddddddddddde[+-]dd[d]
    char *const first = text.buffer + 2;
    const char *const end = ScientificText(first, text.buffer + sizeof text.buffer, magnitude, kRenderedDigits - 1);
    // The exponent has two digits, or three.
    const char *const sign = first + kRenderedDigits + 2;  // past "e"
    int exponent = (sign[1] - '0') * 10 + (sign[2] - '0');
    if (end - sign == 4)
        exponent = exponent * 10 + (sign[3] - '0');
    first[1] = first[0];  // d1 over the point
    text.begin = text.end = first + 1;
    return (*sign == '-' ? -exponent : exponent) + 1;
}

// Adds one unit in the last place of the decimal digits [first, last); true
// when it carries out of the first digit (all nines, now all zeros).
bool IncrementDigits(char *first, char *last)
{
    while (last != first) {
        --last;
        if (*last != '9') {
            ++*last;
            return false;
        }
        *last = '0';
    }
    return true;
}

// The rendered number in units of 10^-places, rounded half up at that place:
// its decimal digits without leading zeros (none for zero) become the text.
void RoundHalfUp(int p, int places, Text &text)
{
    char *const digits = text.begin;
    const int kept = p + places;  // digits of the rendering left of the cut
    char roundingDigit = '0';     // below the cut: a leading zero when kept < 0
    if (kept >= 0) {
        text.end = digits + kept;
        for (char *zero = digits + kRenderedDigits; zero < text.end; ++zero)
            *zero = '0';  // past the 17th digit
        if (kept < kRenderedDigits)
            roundingDigit = digits[kept];
    }
    // d1 is never 0, so the kept digits have no leading zero.
    if (roundingDigit >= '5' && IncrementDigits(digits, text.end))
        text.PutInFront('1');  // all nines carried into a new leading digit
}

// "##.##": the text holds H, the hundredths. It becomes H div 100, then the
// separator and H mod 100 with a final 0 dropped when H mod 100 is not 0; the
// separator and "00" for H = 0.
void PlaceDecimals(char decimal, Text &text)
{
    const auto count = text.end - text.begin;
    if (count == 0) {
        text.Put(decimal);
        text.Put('0');
        text.Put('0');
        return;
    }
    const char tenths = count >= 2 ? text.end[-2] : '0';
    const char hundredths = text.end[-1];
    text.end -= count >= 2 ? 2 : 1;
    if (tenths == '0' && hundredths == '0')
        return;
    text.Put(decimal);
    text.Put(tenths);
    if (hundredths != '0')
        text.Put(hundredths);
}

// Magnitudes of 10^17 and more: 16 significant digits, half up, and "E".
void ExponentForm(int p, char decimal, Text &text)
{
    char *const digits = text.begin;
    char *last = digits + kRenderedDigits - 1;
    int power = p - 1;
    if (*last >= '5' && IncrementDigits(digits, last)) {
        digits[0] = '1';
        ++power;
    }
    while (last > digits + 1 && last[-1] == '0')
        --last;
    text.PutInFront(digits[0]);
    if (last > digits + 1) {
        digits[0] = decimal;
        text.end = last;
    }
    text.Put('E');  // the power is 17 to 308
    if (power >= 100)
        text.Put(static_cast<char>('0' + power / 100));
    text.Put(static_cast<char>('0' + power / 10 % 10));
    text.Put(static_cast<char>('0' + power % 10));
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

    const char decimal = number_settings::decimalSeparator;
    Text text;
    const int p = Render(std::fabs(value), text);
    if (p >= 18) {
        ExponentForm(p, decimal, text);
    } else if (pattern == "##.##") {
        RoundHalfUp(p, 2, text);
        PlaceDecimals(decimal, text);
    } else {
        RoundHalfUp(p, 0, text);
    }
    if (std::signbit(value))
        text.PutInFront('-');
    return text.String();
}

}  // namespace resonaut
