#pragma once
// The window's face as a GDI font, bold and unsmoothed as the window's
// description says, for the controls and the pictures' captions alike.

#include <windows.h>

namespace resonaut::win32 {

// The face's name from the description; Windows maps it to a near face where
// it is missing.
const wchar_t *WindowFaceName();

// A new font of the window's face, `pixelHeight` pixels high (characters, not
// cells); the caller deletes it.
HFONT WindowFont(int pixelHeight, bool underline, const wchar_t *face = WindowFaceName());

}  // namespace resonaut::win32
