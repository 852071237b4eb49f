#pragma once
// The word the logic gives beside a field or the voltage (a character or a
// clipboard shortcut it refused, a voltage beyond its limits), as Windows'
// own numeric fields answer one: a balloon under the control, placed as the
// other popups are, that takes no focus and is told to screen readers. It
// closes when the logic asks (Escape, the focus leaving, a result) or when
// its time runs out, which the logic is told; never on the next key, so that
// a word stays while typing goes on.

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

namespace resonaut::win32 {

class KeyHint {
public:
    // The window the controls lie in, and its density; nothing is made yet.
    void SetOwner(HWND window, int dpi);
    // Called once the word has closed because its time ran out.
    void SetExpiredHandler(std::function<void()> expired) { expired_ = std::move(expired); }

    void Show(HWND control, const std::wstring &hint);
    void Hide();

private:
    static void CALLBACK Expire(HWND tooltip, UINT, UINT_PTR, DWORD);

    HWND window_ = nullptr;
    int dpi_ = 96;
    HWND tooltip_ = nullptr;  // destroyed with the window that owns it
    bool shown_ = false;
    std::wstring text_;
    std::function<void()> expired_;
};

}  // namespace resonaut::win32
