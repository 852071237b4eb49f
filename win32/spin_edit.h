#pragma once
// The supply voltage: an edit with up-down arrows inside its box, at its
// right edge. The value follows the text as it is typed; a step of the
// arrows or of Up and Down moves it by one (nothing at a limit) and selects
// the text; the text is rewritten to the value when the focus goes to
// another control of the window (not when another window is activated);
// typing admits digits, signs, Backspace and the clipboard shortcuts (Ctrl+A
// selecting all on its key down); the wheel changes nothing.

#include <windows.h>

#include <commctrl.h>

#include <functional>

namespace resonaut::win32 {

class SpinEdit {
public:
    SpinEdit(int min, int max, int value) : min_(min), max_(max), value_(value) {}

    // Called after every change of the text, the value already following it;
    // none is set until the window is made.
    void SetChangeHandler(std::function<void()> changed) { changed_ = std::move(changed); }
    // Called when a printable character is refused: a word on what it takes is due.
    void SetRefusedHandler(std::function<void()> refused) { refused_ = std::move(refused); }

    // The arrows inside the edit's box, made in `window` and hooked to this
    // object; the window hands their steps to OnArrowsNotify. Null when they
    // cannot be made.
    HWND AddArrows(HINSTANCE instance, HWND window, HWND edit, int arrowsId);

    int Value() const { return value_; }
    // The edit's text changed (EN_CHANGE): the value follows it.
    void TextChanged();
    // The edit's and the arrows' messages, from their window procedures.
    LRESULT OnEditMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnArrowsMessage(HWND arrows, UINT message, WPARAM wParam, LPARAM lParam);
    // A step of the arrows (their UDN_DELTAPOS to the window): what the
    // window's notification returns.
    LRESULT OnArrowsNotify(const NMUPDOWN &step);

private:
    void Step(int delta);
    void SetText(int value);

    HWND window_ = nullptr;
    HWND edit_ = nullptr;
    int min_;
    int max_;
    int value_;
    std::function<void()> changed_;
    std::function<void()> refused_;
};

}  // namespace resonaut::win32
