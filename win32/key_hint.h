#pragma once
// The word beside a field on a character it refused, as Windows' own numeric
// fields answer one: a balloon under the field that takes no focus, closes
// after a few seconds or when asked, and is told to screen readers.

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
