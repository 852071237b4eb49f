/*
 * Builds the hexadecimal text byte by byte from the low end, high digit first: 0xBBFFA4 gives a4,
 * ff, bb.
 */
#include "core/window/color.h"

namespace resonaut {

std::string HexColor(TColor color)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const int shift : {0, 8, 16}) {  // red, green, blue
        const unsigned byte = (color >> shift) & 0xFFu;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xFu];
    }
    return text;
}

}  // namespace resonaut
