#pragma once
// The system's high contrast on Windows: whether it is on, asked through one
// reader (SystemParametersInfo's by default, another in the tests, since wine
// always answers off), and each colour role's colour in the scheme now.

#include "core/window/color.h"
#include "core/window/high_contrast.h"
#include "core/window/window_description.h"

#include <windows.h>

namespace resonaut::win32 {

using HighContrastReading = bool (*)();
void SetHighContrastReading(HighContrastReading reading);
// SPI_GETHIGHCONTRAST's HCF_HIGHCONTRASTON.
bool ReadSystemHighContrast();
// Through the reader set, asked each time the window paints.
bool HighContrastOn();

// The scheme's colour for the role, from GetSysColor.
TColor SystemColorOf(SystemColorRole role);

struct PartColors {
    TColor ink;
    TColor ground;
};
// A control's ink and ground: as described, or under high contrast the
// scheme's colours for its part; `ground` is the one the window gives it now
// (a value field's follows the result).
PartColors ColorsOf(const ControlDescription &control, TColor ground);
// The window's own ground.
TColor WindowGround();
// A value field's edge colour under high contrast, none otherwise or when its part has no edge.
bool EdgeOf(const ControlDescription &control, TColor ground, TColor &edge);

}  // namespace resonaut::win32
