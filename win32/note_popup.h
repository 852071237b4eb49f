#pragma once
// The note next to a result: one tooltip for the three value fields, each
// field a tool of its own, made with the first note rather than at every
// start, never narrower than its widest line. It opens below its field under
// the resting pointer, and stays while the pointer is on the field or on the
// note, near the note given the grace time to cross the gap; or, when the
// field takes the focus from the keyboard, until Escape, typing or the focus
// leaving.

#include <windows.h>

#include <set>
#include <string>

namespace resonaut::win32 {

class NotePopup {
public:
    // The window the fields lie in, and its density; nothing is made yet.
    void SetOwner(HWND window, int dpi);

    // The note shown for `field`; an empty one shows nothing.
    void SetNote(HWND field, const std::wstring &note);
    // Opens the note of `field` below it, if it has one; from the keyboard
    // it is pinned: the pointer does not close it.
    void Show(HWND field, bool byKeyboard);
    // Closes the note of `field`: on a key, or (if pinned) the focus leaving.
    void Dismiss(HWND field, bool focusLeft);
    bool Shown() const { return shown_ != nullptr; }
    void Hide();
    // The pointer left `field`: the note closes at once unless the pointer
    // is on its way onto it.
    void PointerLeft(HWND field);

private:
    void Make();
    void AddTool(HWND field) const;
    int WidestLineWidth() const;
    static LRESULT Proc(HWND tooltip, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    static void CALLBACK CheckPointer(HWND tooltip, UINT, UINT_PTR, DWORD);

    HWND window_ = nullptr;
    int dpi_ = 96;
    HWND tooltip_ = nullptr;  // destroyed with the window that owns it
    HWND shown_ = nullptr;    // the field whose note is up
    bool pinned_ = false;
    std::set<HWND> noted_;  // the fields that hold a note
};

}  // namespace resonaut::win32
