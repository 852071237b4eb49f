#pragma once
// The native control each kind of the description's controls is made of:
// its window class and style, and its place at the screen's density, as wide
// as its caption needs where the description lets it grow.

#include "core/window/window_description.h"

#include <windows.h>

#include <string>

namespace resonaut::win32 {

// The style without tab stop and group, which follow the description's tab rules.
DWORD StyleOf(ControlKind kind);

// `control` made in `window` at `dpi`, with `style` and its control id, its
// caption `text` in `font` (none for a control without text), measured on
// `measure`; `params` go to the window class (a picture's). Null when the
// system cannot make it.
HWND MakeNativeControl(HINSTANCE instance, HWND window, const ControlDescription &control, DWORD style,
                       const std::wstring &text, HFONT font, HDC measure, int dpi, void *params);

}  // namespace resonaut::win32
