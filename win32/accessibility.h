#pragma once
// What screen readers read of the window's controls (MSAA): each control
// answers WM_GETOBJECT with an object of its own over the system's standard
// one, giving the name, role, state, value, description and default action
// the window's description calls for.

#include <windows.h>

#include <optional>

namespace resonaut::win32 {

// The answer to WM_GETOBJECT for a control of the window, or nothing when the
// request is not for the control's client object.
std::optional<LRESULT> AccessibleObjectFor(HWND control, WPARAM wParam, LPARAM lParam);
// The answer to WM_GETOBJECT for a static text that readers must take as one,
// named by its text; nothing when the request is not for its client object.
std::optional<LRESULT> StaticTextObjectFor(HWND text, WPARAM wParam, LPARAM lParam);

// Tells listening screen readers that a control's value, description or state changed.
void AnnounceValueChange(HWND control);
void AnnounceDescriptionChange(HWND control);
void AnnounceStateChange(HWND control);

}  // namespace resonaut::win32
