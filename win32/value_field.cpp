#include "win32/value_field.h"

#include "core/window/input_rules.h"
#include "win32/accessibility.h"
#include "win32/control_ids.h"
#include "win32/keyboard.h"
#include "win32/note_popup.h"
#include "win32/subclass.h"
#include "win32/text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstring>

namespace resonaut::win32 {

void ValueField::Attach(HWND field, NotePopup &notePopup)
{
    field_ = field;
    notePopup_ = &notePopup;
}

void ValueField::SetColor(TColor color)
{
    if (color_ == color)
        return;
    color_ = color;
    InvalidateRect(field_, nullptr, TRUE);
}

void ValueField::SetNote(const std::wstring &note)
{
    if (note_ != note) {
        note_ = note;
        AnnounceDescriptionChange(field_);
    }
    notePopup_->SetNote(field_, note_);
}

namespace {

// The edit's own entries, in its own order, and the one added after them.
enum MenuEntry : UINT { kUndo = 1, kCut, kCopy, kPaste, kDelete, kSelectAll, kCopyResults };

// Plain text on the clipboard, with the line breaks Windows programs expect.
void CopyText(HWND owner, const std::string &utf8)
{
    std::wstring text;
    for (const wchar_t ch : Wide(utf8)) {
        if (ch == L'\n')
            text += L'\r';
        text += ch;
    }
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

}  // namespace

// The edit's menu as the system makes it (Undo; Cut, Copy, Paste, Delete;
// Select All), each entry enabled as it would be, then "Copy results". At
// the pointer, or under the field's top left for the menu key and Shift+F10.
void ValueField::ShowMenu(HWND field, LPARAM at, const std::string &results)
{
    SetFocus(field);
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selection = start != end;
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(field));
    const auto flags = [](bool enabled) { return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED); };
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, flags(SendMessageW(field, EM_CANUNDO, 0, 0) != 0), kUndo, Wide(Translate("&Undo")).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, flags(selection), kCut, Wide(Translate("Cu&t")).c_str());
    AppendMenuW(menu, flags(selection), kCopy, Wide(Translate("&Copy")).c_str());
    AppendMenuW(menu, flags(IsClipboardFormatAvailable(CF_UNICODETEXT)), kPaste, Wide(Translate("&Paste")).c_str());
    AppendMenuW(menu, flags(selection), kDelete, Wide(Translate("&Delete")).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, flags(length > 0 && (start != 0 || end != length)), kSelectAll,
                Wide(Translate("Select &All")).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kCopyResults, Wide(Translate(kCopyResultsCaption)).c_str());
    POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (at == -1) {
        RECT box;
        GetWindowRect(field, &box);
        point = {box.left, box.bottom};
    }
    // The note would stand over the menu, and the pointer resting while the
    // menu is up would bring it back.
    notePopup_->Hide();
    menuOpen_ = true;
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, 0, field, nullptr));
    menuOpen_ = false;
    DestroyMenu(menu);
    switch (chosen) {
    case kUndo: SendMessageW(field, WM_UNDO, 0, 0); break;
    case kCut: SendMessageW(field, WM_CUT, 0, 0); break;
    case kCopy: SendMessageW(field, WM_COPY, 0, 0); break;
    case kPaste: SendMessageW(field, WM_PASTE, 0, 0); break;
    case kDelete: SendMessageW(field, WM_CLEAR, 0, 0); break;
    case kSelectAll: SendMessageW(field, EM_SETSEL, 0, -1); break;
    case kCopyResults: CopyText(field, results); break;
    default: break;
    }
}

LRESULT ValueField::OnMessage(HWND field, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The note: under the resting pointer (the system's hover time), or
    // when Tab brings the focus; closed by a key, or by the focus leaving
    // when the keyboard opened it.
    case WM_MOUSEMOVE: {
        TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, field, HOVER_DEFAULT};
        TrackMouseEvent(&track);
        break;
    }
    case WM_MOUSEHOVER:
        if (!menuOpen_)
            notePopup_->Show(field, false);
        break;
    case WM_MOUSELEAVE: notePopup_->PointerLeft(field); break;
    case WM_SETFOCUS:
        if (GetKeyState(VK_TAB) < 0)
            notePopup_->Show(field, true);
        break;
    case WM_KILLFOCUS: notePopup_->Dismiss(field, true); break;
    case kDescriptionMessage: *reinterpret_cast<std::wstring *>(lParam) = note_; return 0;
    case WM_CONTEXTMENU:
        if (const std::string results = results_ ? results_() : std::string(); !results.empty()) {
            ShowMenu(field, lParam, results);
            return 0;
        }
        break;
    case WM_CHAR:
    case WM_IME_CHAR: {
        notePopup_->Dismiss(field, false);
        char key = TypedCharacterOf(static_cast<char32_t>(wParam));
        if (key_)
            key_(key);
        if (key == '\0')
            return 0;  // refused: the field never sees it
        return CallPreviousProc(field, WM_CHAR, static_cast<unsigned char>(key), lParam);
    }
    case WM_KEYDOWN:
        if (wParam != VK_SHIFT && wParam != VK_CONTROL && wParam != VK_MENU && wParam != VK_TAB)
            notePopup_->Dismiss(field, false);
        if (wParam == 'A' && ControlHeld() && SelectsWholeText(FieldMoment::SelectAllPressed))
            SendMessageW(field, EM_SETSEL, 0, -1);
        break;
    case WM_KEYUP:
        if (wParam == VK_RETURN && SelectsWholeText(FieldMoment::ReturnReleased))
            SendMessageW(field, EM_SETSEL, 0, -1);
        break;
    case WM_GETDLGCODE: {
        // The dialog manager selects an edit's whole text when Tab enters it,
        // where the edit asks for it.
        LRESULT code = CallPreviousProc(field, message, wParam, lParam);
        if (!SelectsWholeText(FieldMoment::EnteredByTab))
            code &= ~static_cast<LRESULT>(DLGC_HASSETSEL);
        return code;
    }
    case WM_LBUTTONDOWN: selectOnRelease_ = GetFocus() != field; break;
    case WM_LBUTTONUP: {
        const LRESULT result = CallPreviousProc(field, message, wParam, lParam);
        if (SelectsWholeText(FieldMoment::LeftRelease, selectOnRelease_))
            SendMessageW(field, EM_SETSEL, 0, -1);
        selectOnRelease_ = false;
        return result;
    }
    }
    return CallPreviousProc(field, message, wParam, lParam);
}

}  // namespace resonaut::win32
