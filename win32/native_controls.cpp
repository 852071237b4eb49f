#include "win32/native_controls.h"

#include "win32/circuit_picture.h"
#include "win32/control_ids.h"
#include "win32/dpi.h"

namespace resonaut::win32 {
namespace {

// Tab stops are the description's (TakesTab), added as each control is made.
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;  // no border
// Without SS_NOTIFY a static control lets the mouse through to its parent, and a link would see no
// press. SS_NOPREFIX draws an ampersand as it stands.
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_LEFT | SS_NOPREFIX;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
// The system unchecks the other radio buttons of the same group when one is clicked.
constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kPicture = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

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

// What a radio button takes beside its caption's text, as the system's button
// draws it at `dpi`: its indicator, the gap after it (half a digit of the
// caption's font, selected into `dc`) and the pixel its focus frame needs.
int RadioButtonRoomBesideCaption(HDC dc, int dpi)
{
    INT digit = 0;
    GetCharWidth32W(dc, L'0', L'0', &digit);
    return MulDiv(12, dpi, 96) + 1 + digit / 2 + 1;
}

}  // namespace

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

HWND MakeNativeControl(HINSTANCE instance, HWND window, const ControlDescription &control, DWORD style,
                       const std::wstring &text, HFONT font, HDC measure, int dpi, void *params)
{
    // Labels size themselves to their captions, growing to the right.
    SIZE caption{};
    if (font && !text.empty()) {
        SelectObject(measure, font);
        GetTextExtentPoint32W(measure, text.c_str(), static_cast<int>(text.size()), &caption);
        if (control.kind == ControlKind::RadioButton)
            caption.cx += RadioButtonRoomBesideCaption(measure, dpi);
    }
    const int width = WidthForCaption(control, Scale(control.box.width, dpi), caption.cx);
    HWND made =
        CreateWindowExW(0, ClassOf(control.kind), text.c_str(), style, Scale(control.box.x, dpi),
                        Scale(control.box.y, dpi), width, Scale(control.box.height, dpi), window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(control.control))), instance, params);
    if (made && font)
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return made;
}

}  // namespace resonaut::win32
