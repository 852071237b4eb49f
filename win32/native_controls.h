#pragma once
// The native window class and style each kind of control is made of, and
// the room the native radio button takes beside its caption.

#include "core/window/window_description.h"

#include <windows.h>

namespace resonaut::win32 {

const wchar_t *ClassOf(ControlKind kind);
// The style without tab stop and group, which follow the description's tab rules.
DWORD StyleOf(ControlKind kind);
// What a radio button takes beside its caption's text, as the system's button
// draws it at `dpi`: its indicator, the gap after it (half a digit of the
// caption's font, selected into `dc`) and the pixel its focus frame needs.
int RadioButtonRoomBesideCaption(HDC dc, int dpi);

}  // namespace resonaut::win32
