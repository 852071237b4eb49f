#pragma once
// The window procedures the window's controls are hooked with. Every control
// answers screen readers first; an object that keeps a control's state takes
// the rest of its messages, found through the control's own hook rather than
// looked up at every message. No error leaves a hook: each is reported.

#include "win32/accessibility.h"
#include "win32/control_ids.h"
#include "win32/error_report.h"
#include "win32/subclass.h"

#include <windows.h>

#include <optional>

namespace resonaut::win32 {

// Screen readers' questions answered, and the window told of the focus.
inline std::optional<LRESULT> AccessibleAnswer(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
        PostMessageW(GetParent(control), kFocusMovedMessage, 0, 0);
    return message == WM_GETOBJECT ? AccessibleObjectFor(control, wParam, lParam) : std::nullopt;
}

// For a control whose object (passed as the hook's data) is an `Object`.
template <class Object, LRESULT (Object::*OnMessage)(HWND, UINT, WPARAM, LPARAM)>
LRESULT ObjectProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR object)
{
    return RunGuardedMessage([&]() -> LRESULT {
        if (const std::optional<LRESULT> answer = AccessibleAnswer(control, message, wParam, lParam))
            return *answer;
        return (reinterpret_cast<Object *>(object)->*OnMessage)(control, message, wParam, lParam);
    });
}

// Hooks `control` to `object`'s OnMessage.
template <class Object, LRESULT (Object::*OnMessage)(HWND, UINT, WPARAM, LPARAM)>
void HookToObject(HWND control, Object &object)
{
    Subclass(control, ObjectProc<Object, OnMessage>, static_cast<UINT_PTR>(GetDlgCtrlID(control)),
             reinterpret_cast<DWORD_PTR>(&object));
}

// For a control with no state of its own: captions and buttons.
inline LRESULT PlainProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    return RunGuardedMessage([&]() -> LRESULT {
        if (const std::optional<LRESULT> answer = AccessibleAnswer(control, message, wParam, lParam))
            return *answer;
        return CallPreviousProc(control, message, wParam, lParam);
    });
}

}  // namespace resonaut::win32
