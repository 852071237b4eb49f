#pragma once
// The native window class and style each kind of control is made of.

#include "core/window_description.h"

#include <windows.h>

namespace resonaut::win32 {

const wchar_t *ClassOf(ControlKind kind);
// The style without tab stop and group, which follow the description's tab rules.
DWORD StyleOf(ControlKind kind);

}  // namespace resonaut::win32
