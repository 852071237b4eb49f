#pragma once
// A control's window procedure taken over, with the control's own kept to
// pass messages on to. comctl32's SetWindowSubclass looks its chain up in a
// window property at every message and again to pass it on; under wine each
// such lookup is a round trip to the wine server (33 µs here, against 0.1 µs
// for a window's own long), which made a typed key in a field cost a third
// more than in a plain window. The chain is held here instead.

#include <windows.h>

namespace resonaut::win32 {

// Called for every message of the control but its last (WM_NCDESTROY, after
// which the control's own procedure is back); `id` and `data` as given.
using ControlHandler = LRESULT (*)(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR data);

void Subclass(HWND control, ControlHandler handler, UINT_PTR id, DWORD_PTR data);

// Passes a message on to the procedure the control had before.
LRESULT CallPreviousProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace resonaut::win32
