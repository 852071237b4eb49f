#pragma once
// The core's placing of a popup beside what it explains, in screen pixels on
// the work area of that control's monitor, the popups' gap at the window's
// density: the same for a result's note, the circuit's timing and the key hint.

#include "core/window/popup_place.h"

#include <windows.h>

namespace resonaut::win32 {

ScreenBox BoxOf(const RECT &box);

// The top-left corner, on the screen, of a popup `size` big beside `anchor`.
POINT PopupPlaceBeside(HWND anchor, ScreenSize size, PopupSides sides, int dpi);

}  // namespace resonaut::win32
