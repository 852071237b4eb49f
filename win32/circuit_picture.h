#pragma once
// A circuit picture control: the core's description of one circuit, drawn
// with GDI at the window's density in the top-left corner of its box, on a
// white ground; the rest of the box shows the window's background. It keeps
// its description for screen readers, which the window's logic writes.

#include "core/oscillator.h"

#include <windows.h>

#include <string>

namespace resonaut::win32 {

// Registers the window class "TImage" once.
void RegisterPictureClass(HINSTANCE instance);

// The creation parameters a picture takes through CreateWindowEx's last argument.
struct PictureParams {
    CircuitType circuit;
    int dpi;
    COLORREF background;
    const wchar_t *face;
    std::wstring description;  // what screen readers read of it at first
};

// A picture's new description: kept for screen readers (kDescriptionMessage)
// and announced to them.
void SetPictureDescription(HWND picture, const std::wstring &description);

inline constexpr wchar_t kPictureClass[] = L"TImage";

}  // namespace resonaut::win32
