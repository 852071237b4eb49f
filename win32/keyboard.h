#pragma once
// The state of the keyboard as the controls' shortcuts read it.

#include <windows.h>

namespace resonaut::win32 {

// Ctrl is held and Alt is not (AltGr, which is Ctrl+Alt, types characters).
inline bool ControlHeld() { return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0; }

}  // namespace resonaut::win32
