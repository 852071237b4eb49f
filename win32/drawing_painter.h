#pragma once
// A drawing description of the core's rendered with GDI: its ground, and
// its elements in its ink, scaled from 96 dpi to the window's density so
// that lines stay one pixel per pixel of the layout and text stays sharp.

#include "core/window/circuit_drawing.h"

#include <windows.h>

namespace resonaut::win32 {

// Paints `drawing` with its top-left corner at the origin of `dc`, its
// labels in `face` at `dpi`.
void PaintDrawing(HDC dc, const Drawing &drawing, int dpi, const wchar_t *face);

}  // namespace resonaut::win32
