#include "win32/value_field.h"

#include "core/input_rules.h"
#include "win32/accessible.h"
#include "win32/control_ids.h"
#include "win32/keyboard.h"
#include "win32/note_tooltip.h"
#include "win32/subclass.h"

#include <commctrl.h>

namespace resonaut::win32 {

void ValueField::Attach(HWND field, NoteTooltip &tooltip)
{
    field_ = field;
    tooltip_ = &tooltip;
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
    tooltip_->SetNote(field_, note_);
}

LRESULT ValueField::OnMessage(HWND field, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The note's tooltip hears of the pointer from here: had it subclassed
    // the field itself, every message of the field would pay for its chain.
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
        tooltip_->Relay(field, message, wParam, lParam);
    switch (message) {
    case kFieldNoteMessage:
        *reinterpret_cast<std::wstring *>(lParam) = note_;
        return 0;
    case WM_CHAR:
    case WM_IME_CHAR: {
        char key = TypedCharacterOf(static_cast<char32_t>(wParam));
        if (key_)
            key_(key);
        if (key == '\0')
            return 0;  // refused: the field never sees it
        return CallPreviousProc(field, WM_CHAR, static_cast<unsigned char>(key), lParam);
    }
    case WM_KEYDOWN:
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
    case WM_LBUTTONDOWN:
        selectOnRelease_ = GetFocus() != field;
        break;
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
