#include "win32/native_controls.h"

#include "win32/circuit_picture.h"

namespace resonaut::win32 {
namespace {

// Tab stops are the description's (TakesTab), added as each control is made.
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;  // no border
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_LEFT | SS_NOPREFIX;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kPicture = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

}  // namespace

const wchar_t *ClassOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Picture: return kPictureClass;
    case ControlKind::ValueField:
    case ControlKind::SpinEdit: return L"EDIT";
    case ControlKind::Label:
    case ControlKind::Link: return L"STATIC";
    case ControlKind::PushButton:
    case ControlKind::RadioButton: break;
    }
    return L"BUTTON";
}

DWORD StyleOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Picture: return kPicture;
    case ControlKind::ValueField: return kEdit;
    case ControlKind::SpinEdit: return kEdit | WS_BORDER;
    case ControlKind::Label:
    case ControlKind::Link: return kLabel;
    case ControlKind::PushButton: return kButton;
    case ControlKind::RadioButton: break;
    }
    return kRadio;
}

int RadioButtonRoomBesideCaption(HDC dc, int dpi)
{
    INT digit = 0;
    GetCharWidth32W(dc, L'0', L'0', &digit);
    return MulDiv(12, dpi, 96) + 1 + digit / 2 + 1;
}

}  // namespace resonaut::win32
