#pragma once
// The layout's sizes are given at 96 pixels per inch and scaled to the
// screen's density, every one through the same rounding.

#include <windows.h>

namespace resonaut::win32 {

// The density the system reports for the screen: GetDpiForMonitor where
// Shcore is already loaded, else the screen's device context. The program
// declares no density awareness, so a system that virtualises density
// reports 96 and stretches the window itself.
int ScreenDpi();

inline int Scale(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

}  // namespace resonaut::win32
