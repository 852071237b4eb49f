// The floor for a key on Windows: the same window tree written plainly (an
// owner window for the taskbar, the main window, the native controls made
// from the window's description, its faces), with no subclassing, no key
// rules, no screen-reader objects and no logic behind the fields. Tab and
// the arrows go through IsDialogMessage, as in the program.
#include "core/window/window_description.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace {

// Serves the owner and the main window alike, so destroying either one posts WM_QUIT and ends the
// message loop.
LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Converts in two passes: the first only counts the UTF-16 units, the second fills a string of
// that size. As the length is passed explicitly, no terminator is counted. Empty text gives a
// count of 0 and so an empty string.
std::wstring Wide(const std::string &text)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    using K = resonaut::ControlKind;
    // Has to precede the window's controls: the up-down class must be registered before a control
    // of it can be created.
    INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&common);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A TColor goes in unchanged, as COLORREF also has red in its lowest byte.
    wc.hbrBackground = CreateSolidBrush(resonaut::kMainWindow.backgroundColor);
    wc.lpszClassName = L"KeyBaseline";
    RegisterClassExW(&wc);
    HWND owner = CreateWindowExW(0, L"KeyBaseline", L"Key baseline owner", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0,
                                 0, nullptr, nullptr, instance, nullptr);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, resonaut::kMainWindow.clientWidth, resonaut::kMainWindow.clientHeight};
    // Grows the client rectangle to the outer one, moving left and top below zero. With 3-pixel
    // side borders a client width of 400 becomes -3 to 403, so the width to create is right minus
    // left, 406. The styles must match those given to CreateWindowExW.
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
    HWND window =
        CreateWindowExW(WS_EX_CONTROLPARENT, L"KeyBaseline", L"Key baseline", style, CW_USEDEFAULT, CW_USEDEFAULT,
                        frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, instance, nullptr);
    HWND first = nullptr;
    for (const resonaut::ControlDescription &control : resonaut::WindowControls()) {
        const wchar_t *className = L"STATIC";
        DWORD controlStyle = WS_CHILD | WS_VISIBLE;
        switch (control.kind) {
        case K::Picture: break;
        case K::ValueField: className = L"EDIT", controlStyle |= WS_TABSTOP | ES_AUTOHSCROLL; break;
        case K::SpinEdit: className = L"EDIT", controlStyle |= WS_TABSTOP | ES_AUTOHSCROLL | WS_BORDER; break;
        case K::Label:
        // SS_NOPREFIX shows an ampersand in a caption as it is instead of underlining the next
        // letter.
        case K::Link: controlStyle |= SS_NOTIFY | SS_LEFT | SS_NOPREFIX; break;
        case K::PushButton: className = L"BUTTON", controlStyle |= WS_TABSTOP | BS_PUSHBUTTON; break;
        // An automatic radio button checks itself when clicked and clears the others of its group,
        // so Proc needs no code for it.
        case K::RadioButton: className = L"BUTTON", controlStyle |= BS_AUTORADIOBUTTON; break;
        }
        const std::wstring caption = Wide(resonaut::CaptionOf(control.control));
        HWND made = CreateWindowExW(0, className, caption.c_str(), controlStyle, control.box.x, control.box.y,
                                    control.box.width, control.box.height, window, nullptr, instance, nullptr);
        if (control.fontPixels) {
            // The negative height asks for the character height rather than the taller cell
            // height, which includes internal leading. The control does not take the font over, so
            // the handle must stay valid as long as the control uses it.
            HFONT font = CreateFontW(-control.fontPixels, 0, 0, 0, FW_BOLD, FALSE, control.underline, FALSE,
                                     RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                     VARIABLE_PITCH | FF_SWISS, L"Segoe UI");
            SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        if (control.kind == K::SpinEdit) {
            // Created with no size because UDM_SETBUDDY places it: with UDS_ALIGNRIGHT it sits at
            // the field's right edge and narrows the field to make room. UDS_SETBUDDYINT then
            // writes each new position into the field.
            HWND arrows = CreateWindowExW(
                0, UPDOWN_CLASSW, L"",
                WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_SETBUDDYINT, 0, 0, 0, 0,
                window, nullptr, instance, nullptr);
            SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(made), 0);
            SendMessageW(arrows, UDM_SETRANGE32, resonaut::kMainWindow.minVoltage, resonaut::kMainWindow.maxVoltage);
        }
        if (!first && control.kind == K::ValueField)
            first = made;
    }
    // The owner must be visible to have its taskbar button, but is shown without activation so
    // that the main window becomes the active one.
    ShowWindow(owner, SW_SHOWNOACTIVATE);
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    // Comes after activation, since DefWindowProcW gives the focus to the window itself when it is
    // activated.
    SetFocus(first);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message handled here has already been dispatched, so going on would deliver it twice.
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
