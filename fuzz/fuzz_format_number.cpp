// FormatNumber on arbitrary bit patterns of doubles, both patterns and both
// separators: NaN raises EInvalidOp; a finite value under 10^17 reads back
// with ParseNumber to within half a unit of the pattern's last place (beyond
// the 17-digit rendering), or is the empty text of one that rounds to zero
// units, or the refused "-" of a negative one.
#include "core/error_kinds.h"
#include "core/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 9)
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const bool hundredths = data[8] & 1;
    const bool comma = data[8] & 2;
    resonaut::SetNumberSettings(comma ? ',' : '.', comma ? ' ' : ',');
    const char *pattern = hundredths ? "##.##" : "##";

    std::string text;
    try {
        text = resonaut::FormatNumber(pattern, value);
    } catch (const resonaut::EInvalidOp &) {
        if (!std::isnan(value))
            std::abort();
        return 0;
    }
    if (std::isnan(value))
        std::abort();
    if (!std::isfinite(value) || std::fabs(value) >= 1e17)
        return 0;
    if (text.empty()) {
        // Zero, or a positive value that rounds to zero units.
        if (!(value == 0.0 || (!hundredths && value > 0 && value < 0.5)))
            std::abort();
        return 0;
    }
    if (text == "-") {
        if (hundredths || value >= 0 || value <= -0.5)
            std::abort();
        return 0;
    }
    const double back = resonaut::ParseNumber(text);  // must not refuse
    const double unit = hundredths ? 0.01 : 1.0;
    // Beyond half a unit: the 17-digit rendering's error and the rounding of
    // the text read back, each within a few parts in 10^16.
    const double allowed = unit / 2 + std::fabs(value) * 4e-16;
    if (!(std::fabs(back - value) <= allowed))
        std::abort();
    if ((value < 0) != std::signbit(back))
        std::abort();
    return 0;
}
