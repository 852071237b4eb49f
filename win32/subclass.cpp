/*
 * Routes a control's messages through a handler by swapping its window procedure for HookProc and
 * keeping the old one in a map. HookProc finds the entry and calls the handler, which passes on
 * what it does not consume through CallPreviousProc. The entry goes when the control is destroyed.
 */
#include "win32/subclass.h"

#include <unordered_map>

namespace resonaut::win32 {
namespace {

struct Hook {
    ControlHandler handler;
    UINT_PTR id;
    DWORD_PTR data;
    WNDPROC previous;
};

// By window; used from the one GUI thread.
std::unordered_map<HWND, Hook> &Hooks()
{
    static std::unordered_map<HWND, Hook> hooks;
    return hooks;
}

LRESULT CALLBACK HookProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = Hooks().find(control);
    if (found == Hooks().end())
        return DefWindowProcW(control, message, wParam, lParam);
    // A copy, because the handler may destroy the control, which erases the entry; the branch
    // below also needs previous after its own erase.
    const Hook hook = found->second;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook.previous));
        Hooks().erase(found);
        return CallWindowProcW(hook.previous, control, message, wParam, lParam);
    }
    return hook.handler(control, message, wParam, lParam, hook.id, hook.data);
}

}  // namespace

// Call it once per control: the map holds one entry for each window, and previous must be the
// control's own procedure, not HookProc.
void Subclass(HWND control, ControlHandler handler, UINT_PTR id, DWORD_PTR data)
{
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC));
    // Stored before the swap, so that the first message to reach HookProc finds its entry.
    Hooks()[control] = Hook{handler, id, data, previous};
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HookProc));
}

LRESULT CallPreviousProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = Hooks().find(control);
    if (found == Hooks().end())
        return DefWindowProcW(control, message, wParam, lParam);
    return CallWindowProcW(found->second.previous, control, message, wParam, lParam);
}

}  // namespace resonaut::win32
