#pragma once
// The note next to a result: one tooltip for the three value fields, each
// field a tool of its own, made with the first note rather than at every
// start. It stays up long enough to be read, and is never narrower than its
// widest line.

#include <windows.h>

#include <string>

namespace resonaut::win32 {

class NoteTooltip {
public:
    // The window the fields lie in, and its density; nothing is made yet.
    void SetOwner(HWND window, int dpi);

    // The note shown over `field`; an empty one shows nothing.
    void SetNote(HWND field, const std::wstring &note);
    // A pointer message of `field`, which the tooltip needs to know when to show.
    void Relay(HWND field, UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    void Make();
    void AddTool(HWND field) const;
    int WidestLineWidth() const;
    static LRESULT Proc(HWND tooltip, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);

    HWND window_ = nullptr;
    int dpi_ = 96;
    HWND tooltip_ = nullptr;  // destroyed with the window that owns it
};

}  // namespace resonaut::win32
