#pragma once
// A value field: a borderless edit that offers every typed character (also
// each one an input method commits) to its key handler before acting on it,
// and selects its whole text when entered by Tab or a left click (on the
// release), when Enter is released and on Ctrl+A's key down. It relays the
// pointer's messages to the note's tooltip.

#include <windows.h>

#include <functional>

namespace resonaut::win32 {

class ValueField {
public:
    // The handler leaves the character, replaces it, or sets it to NUL to refuse it.
    using KeyHandler = std::function<void(char &)>;

    void SetKeyHandler(KeyHandler handler) { key_ = std::move(handler); }
    void SetTooltip(HWND tooltip) { tooltip_ = tooltip; }

    // The field's messages, from its window procedure.
    LRESULT OnMessage(HWND field, UINT message, WPARAM wParam, LPARAM lParam);

private:
    KeyHandler key_;
    HWND tooltip_ = nullptr;
    bool selectOnRelease_ = false;  // the left button went down while the focus was elsewhere
};

}  // namespace resonaut::win32
