#pragma once
// Colours as the window's layout gives them.

#include <cstdint>
#include <string>

namespace resonaut {

// 24-bit colour with red in the low byte: $BBFFA4 is RGB 164, 255, 187.
using TColor = std::uint32_t;

// Not a colour: the system's own for the control, as push buttons keep it.
inline constexpr TColor kSystemColor = 0xFF000000;

// The colour as the page's style and the site's files write it: "#a4ffbb",
// red first, in lower case; bits above the 24 are not read.
std::string HexColor(TColor color);

}  // namespace resonaut
