#pragma once
// A circuit picture control: the core's description of one circuit, drawn
// with GDI at the window's density in the top-left corner of its box, on a
// white ground; the rest of the box shows the window's background.

#include "core/oscillator.h"

#include <windows.h>

namespace resonaut::win32 {

// Registers the window class "TImage" once.
void RegisterPictureClass(HINSTANCE instance);

// The creation parameters a picture takes through CreateWindowEx's last argument.
struct PictureParams {
    CircuitType circuit;
    int dpi;
    COLORREF background;
    const wchar_t *face;
};

inline constexpr wchar_t kPictureClass[] = L"TImage";

}  // namespace resonaut::win32
