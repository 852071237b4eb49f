#include "win32/link.h"

#include "win32/control_ids.h"
#include "win32/subclass.h"

#include <windowsx.h>

namespace resonaut::win32 {

LRESULT Link::OnMessage(HWND link, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kFollowLinkMessage:
        if (follow_)
            follow_();
        return 0;
    case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_HAND)); return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        pressed_ = true;
        SetCapture(link);
        return 0;  // not passed on: the label would report a click at once
    case WM_LBUTTONUP: {
        const bool pressed = pressed_;
        pressed_ = false;
        if (GetCapture() == link)
            ReleaseCapture();
        RECT box;
        GetClientRect(link, &box);
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (pressed && follow_ && PtInRect(&box, at))
            follow_();
        return 0;
    }
    case WM_GETDLGCODE:
        // Return, which the dialog manager would take for the default button.
        if (lParam && reinterpret_cast<const MSG *>(lParam)->message == WM_KEYDOWN && wParam == VK_RETURN)
            return DLGC_WANTMESSAGE | CallPreviousProc(link, message, wParam, lParam);
        break;
    case WM_KEYDOWN:
        // Return and Space alone, once a press: a held key does not repeat it.
        if ((wParam == VK_RETURN || wParam == VK_SPACE) && !(lParam & (1 << 30)) && GetKeyState(VK_SHIFT) >= 0 &&
            GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
            if (follow_)
                follow_();
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE: pressed_ = false; break;
    }
    return CallPreviousProc(link, message, wParam, lParam);
}

}  // namespace resonaut::win32
