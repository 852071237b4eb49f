#pragma once
// A value field: a borderless edit that offers every typed character (also
// each one an input method commits) to its key handler before acting on it,
// and selects its whole text when entered by Tab or a left click (on the
// release), when Enter is released and on Ctrl+A's key down. It holds its
// ground colour and its note, which shows in its popup and is its
// description for screen readers. While it holds the result, its menu is the
// edit's own with "Copy results" at its end.

#include "core/window/color.h"
#include "core/window/window_description.h"

#include <windows.h>

#include <functional>
#include <string>

namespace resonaut::win32 {

class NotePopup;

class ValueField {
public:
    // The handler leaves the character, replaces it, or sets it to NUL to refuse it.
    using KeyHandler = std::function<void(char &)>;

    // The field's edit, once made, and the popup its note shows in.
    void Attach(HWND field, NotePopup &notePopup);
    HWND Handle() const { return field_; }
    void SetKeyHandler(KeyHandler handler) { key_ = std::move(handler); }
    // What "Copy results" copies, asked as the menu opens; empty when the
    // field holds no result, and the system's own menu shows.
    using ResultsSource = std::function<std::string()>;
    void SetResultsSource(ResultsSource source) { results_ = std::move(source); }

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetNote(const std::wstring &note);

    // The field's messages, from its window procedure.
    LRESULT OnMessage(HWND field, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void ShowMenu(HWND field, LPARAM at, const std::string &results);

    HWND field_ = nullptr;
    NotePopup *notePopup_ = nullptr;
    KeyHandler key_;
    ResultsSource results_;
    TColor color_ = kMainWindow.fieldColor;
    std::wstring note_;
    bool menuOpen_ = false;         // the field's menu is up: the note keeps away
    bool selectOnRelease_ = false;  // the left button went down while the focus was elsewhere
};

}  // namespace resonaut::win32
