#pragma once
// The word the logic gives beside a field or the voltage (a character or a
// clipboard shortcut it refused, a voltage beyond its limits), as Windows'
// own numeric fields answer one: a balloon under the control that takes no
// focus and is told to screen readers. It closes when its time runs out or
// when asked (Escape, the focus leaving, the logic), never on the next key,
// so that a word stays while typing goes on.

#include <windows.h>

#include <string>

namespace resonaut::win32 {

class KeyHint {
public:
    // The window the controls lie in; nothing is made yet.
    void SetOwner(HWND window) { window_ = window; }

    void Show(HWND control, const std::wstring &hint);
    void Hide();
    // The control it was last shown beside, while shown.
    HWND ShownBeside() const { return shown_; }

private:
    static void CALLBACK Expire(HWND tooltip, UINT, UINT_PTR, DWORD);

    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;  // destroyed with the window that owns it
    HWND shown_ = nullptr;
    std::wstring text_;
};

}  // namespace resonaut::win32
