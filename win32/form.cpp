#include "win32/form.h"

#include "core/build_info.h"
#include "core/input_rules.h"
#include "core/number_text.h"
#include "win32/dpi.h"
#include "win32/error_report.h"
#include "win32/picture.h"
#include "win32/text.h"
#include "win32/web_address.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cwchar>
#include <stdexcept>

namespace resonaut::win32 {
namespace {

constexpr COLORREF kWindowColor = 0x4E4E4E;  // $4E4E4E: red in the low byte, as COLORREF
constexpr COLORREF kLinkColor = 0xFBCEBD;    // RGB 189, 206, 251
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// A step of seV's arrows, carried out after the arrows' own press handling.
constexpr UINT kStepVoltageMessage = WM_APP + 1;
constexpr int kMinVoltage = 5;
constexpr int kMaxVoltage = 15;

// "Segoe UI" where installed; Windows maps the name to a near face otherwise.
constexpr wchar_t kFace[] = L"Segoe UI";

// One control of the layout, in 96-dpi client pixels.
struct Placement {
    int id;
    const wchar_t *className;
    const wchar_t *text;
    DWORD style;
    int x, y, w, h;
    int fontPx;
    bool underline;
};

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;  // no border
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_LEFT | SS_NOPREFIX;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kPicture = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// The layout, in creation order. The up-down arrows of seV are made with it.
const Placement kLayout[] = {
    {kImage2, kPictureClass, L"", kPicture, 221, 47, 234, 136, 0, false},
    {kEdF, L"EDIT", L"", kEdit, 41, 47, 121, 21, 16, false},
    {kLabel1, L"STATIC", L"F =", kLabel, 8, 47, 23, 21, 16, false},
    {kEdR, L"EDIT", L"", kEdit, 41, 74, 121, 21, 16, false},
    {kLabel2, L"STATIC", L"R =", kLabel, 8, 74, 25, 21, 16, false},
    {kEdC, L"EDIT", L"", kEdit, 41, 101, 121, 21, 16, false},
    {kLabel3, L"STATIC", L"C =", kLabel, 8, 101, 25, 21, 16, false},
    {kButton1, L"BUTTON", L"Calculate C", kButton, 40, 128, 122, 25, 13, false},
    {kLabel4, L"STATIC", L"pF", kLabel, 170, 101, 18, 21, 16, false},
    {kLabel5, L"STATIC", L"k\x03A9", kLabel, 170, 76, 21, 21, 16, false},
    {kLabel6, L"STATIC", L"kHz", kLabel, 170, 47, 29, 21, 16, false},
    {kImage1, kPictureClass, L"", kPicture, 221, 47, 234, 136, 0, false},
    {kRadioButton1, L"BUTTON", L"Type 1", kRadio | WS_GROUP | WS_TABSTOP, 40, 9, 61, 21, 13, false},
    {kRadioButton2, L"BUTTON", L"Type 2", kRadio, 112, 9, 61, 21, 13, false},
    {kLabel7, L"STATIC", L"Vdd =", kLabel | WS_GROUP, 221, 9, 45, 21, 16, false},
    {kLabel8, L"STATIC", L"V", kLabel, 337, 9, 11, 21, 16, false},
    {kSeV, L"EDIT", L"5", kEdit | WS_BORDER, 277, 9, 50, 25, 13, false},
    {kLabel9, L"STATIC", L"", kLabel, 8, 189, 319, 30, 21, true},
    {kBnnCalcR, L"BUTTON", L"Calculate R", kButton, 40, 155, 122, 25, 13, false},
};

bool IsValueField(int id) { return id == kEdF || id == kEdR || id == kEdC; }

bool ControlHeld() { return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0; }

}  // namespace

TForm1::TForm1(HINSTANCE instance, HWND owner, int dpi) : owner_(owner), dpi_(dpi)
{
    static const bool registered = [instance] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = instance;
        wc.hIcon = LoadIconW(instance, L"MAINICON");
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = CreateSolidBrush(kWindowColor);
        wc.lpszClassName = kFormClass;
        RegisterClassExW(&wc);
        RegisterPictureClass(instance);
        return true;
    }();
    (void)registered;

    // Fixed single border; system menu and minimise only.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_CONTROLPARENT;
    RECT frame{0, 0, Scale(461, dpi_), Scale(232, dpi_)};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    window_ = CreateWindowExW(exStyle, kFormClass, L"CD4011 Resonaut", style, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, instance, this);
    if (!window_)
        throw std::runtime_error("The window could not be created");
    try {
        CreateControls(instance);
        FormCreate();
    } catch (...) {
        // No destructor runs for a window half made: nothing may point at
        // this object while the error is reported.
        ReleaseResources();
        throw;
    }
    created_ = true;  // from now on the controls' events reach their handlers
}

TForm1::~TForm1() { ReleaseResources(); }

// The window goes first, unhooked from this object, so that no message
// reaches it or its controls while it is destroyed.
void TForm1::ReleaseResources()
{
    if (window_ && IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);  // the controls' hooks go with them
    }
    window_ = nullptr;
    for (const auto &[color, brush] : brushes_)
        DeleteObject(brush);
    brushes_.clear();
    for (const auto &[height, font] : fonts_)
        DeleteObject(font);
    fonts_.clear();
}

HFONT TForm1::Font(int pixelSize, bool underline)
{
    const int key = underline ? -pixelSize : pixelSize;
    HFONT &font = fonts_[key];
    if (!font)
        font = CreateFontW(-Scale(pixelSize, dpi_), 0, 0, 0, FW_BOLD, FALSE, underline, FALSE, RUSSIAN_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                           VARIABLE_PITCH | FF_SWISS, kFace);
    return font;
}

HBRUSH TForm1::Brush(TColor color)
{
    HBRUSH &brush = brushes_[color];
    if (!brush)
        brush = CreateSolidBrush(color);  // TColor and COLORREF share their byte order
    return brush;
}

void TForm1::CreateControls(HINSTANCE instance)
{
    const std::wstring link = L"Visit site: " + Wide(kWebsite);
    // Labels size themselves to their captions, growing to the right; they are
    // measured on one memory context before they are made.
    HDC measure = CreateCompatibleDC(nullptr);
    for (const Placement &place : kLayout) {
        const bool picture = place.id == kImage1 || place.id == kImage2;
        PictureParams params{place.id == kImage1 ? CircuitType::Type1 : CircuitType::Type2, dpi_, kWindowColor,
                             kFace};
        const wchar_t *text = place.id == kLabel9 ? link.c_str() : place.text;
        int width = Scale(place.w, dpi_);
        if (wcscmp(place.className, L"STATIC") == 0) {
            SelectObject(measure, Font(place.fontPx, place.underline));
            SIZE size{};
            GetTextExtentPoint32W(measure, text, static_cast<int>(wcslen(text)), &size);
            width = std::max<int>(width, size.cx);
        }
        HWND control = CreateWindowExW(0, place.className, text, place.style, Scale(place.x, dpi_),
                                       Scale(place.y, dpi_), width, Scale(place.h, dpi_), window_,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.id)), instance,
                                       picture ? &params : nullptr);
        if (!control) {
            DeleteDC(measure);
            throw std::runtime_error("A control of the window could not be created");
        }
        if (place.fontPx)
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font(place.fontPx, place.underline)), FALSE);
        if (place.id == kSeV) {
            // The arrows inside seV's box, at its right edge, stepping through UDN_DELTAPOS.
            HWND arrows = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                                          WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                          0, 0, 0, 0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSeVArrows)),
                                          instance, nullptr);
            if (!arrows) {
                DeleteDC(measure);
                throw std::runtime_error("A control of the window could not be created");
            }
            // The arrows hook their buddy's messages; seV's own hook goes on
            // after theirs so that it sees the wheel first.
            SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(control), 0);
            SendMessageW(arrows, UDM_SETRANGE32, kMinVoltage, kMaxVoltage);
            SendMessageW(arrows, UDM_SETPOS32, 0, voltage_);
            SetWindowSubclass(arrows, ControlProc, kSeVArrows, reinterpret_cast<DWORD_PTR>(this));
        }
        if (IsValueField(place.id) || place.id == kSeV || place.id == kLabel9)
            SetWindowSubclass(control, ControlProc, static_cast<UINT_PTR>(place.id), reinterpret_cast<DWORD_PTR>(this));
    }
    DeleteDC(measure);
    CheckDlgButton(window_, kRadioButton1, BST_CHECKED);
    KeepTabStopOnCheckedType();
    // The three-gate picture lies over the two-gate one.
    SetWindowPos(Control(kImage1), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

}

// The standard parts next to a result show as the result field's tooltip,
// made with the first result rather than at every start.
void TForm1::EnsureTooltip()
{
    if (tooltip_)
        return;
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(640, dpi_));
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, 30000);
    for (const int id : {kEdF, kEdR, kEdC}) {
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(id));
        tool.lpszText = const_cast<wchar_t *>(L"");
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void TForm1::ShowCentred()
{
    RECT box;
    GetWindowRect(window_, &box);
    const int w = box.right - box.left, h = box.bottom - box.top;
    SetWindowPos(window_, HWND_TOP, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2,
                 0, 0, SWP_NOSIZE);
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(Control(kEdF));
}

// The handlers.

void TForm1::FormCreate() { logic_.FormCreate(); }
void TForm1::Button1Click() { logic_.CalculateC(); }
void TForm1::bnnCalcRClick() { logic_.CalculateR(); }
void TForm1::edFKeyPress(char &key) { key = logic_.FilterKey(key, FormField::F); }
void TForm1::edRKeyPress(char &key) { key = logic_.FilterKey(key, FormField::R); }
void TForm1::edCKeyPress(char &key) { key = logic_.FilterKey(key, FormField::C); }
void TForm1::RadioButton1Change() { logic_.TypeChanged(); }
void TForm1::seVChange() { logic_.RepeatLastCalculation(); }
void TForm1::Label9Click() { OpenWebAddress(kWebsite); }
void TForm1::Label1Click() {}
void TForm1::Image1Click() {}
void TForm1::edRChange() {}

// The controls as the logic sees them.

int TForm1::FieldId(FormField field) const
{
    switch (field) {
    case FormField::F: return kEdF;
    case FormField::R: return kEdR;
    case FormField::C: break;
    }
    return kEdC;
}

std::string TForm1::FieldText(FormField field) const { return Utf8(WindowText(Control(FieldId(field)))); }

void TForm1::SetFieldText(FormField field, const std::string &text)
{
    SetWindowTextW(Control(FieldId(field)), Wide(text).c_str());
}

void TForm1::SetFieldColor(FormField field, TColor color)
{
    fieldColors_[FieldId(field)] = color;
    InvalidateRect(Control(FieldId(field)), nullptr, TRUE);
}

void TForm1::SetFieldNote(FormField field, const std::string &note)
{
    if (note.empty() && !tooltip_)
        return;
    EnsureTooltip();
    std::wstring text = Wide(note);
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(Control(FieldId(field)));
    tool.lpszText = text.data();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

CircuitType TForm1::CheckedType() const
{
    return IsDlgButtonChecked(window_, kRadioButton1) == BST_CHECKED ? CircuitType::Type1 : CircuitType::Type2;
}

void TForm1::ShowCircuitPicture(CircuitType type)
{
    ShowWindow(Control(kImage1), type == CircuitType::Type1 ? SW_SHOW : SW_HIDE);
}

// Only the checked type is reached by Tab; the stop moves with the selection.
void TForm1::KeepTabStopOnCheckedType()
{
    for (const int id : {kRadioButton1, kRadioButton2}) {
        HWND button = Control(id);
        LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        const bool checked = IsDlgButtonChecked(window_, id) == BST_CHECKED;
        style = checked ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrW(button, GWL_STYLE, style);
    }
}

// A click on a radio button: a change of type fires the change event of both
// buttons, the loser's first, each seeing the new states; a click on the
// checked one fires nothing.
void TForm1::OnTypeClicked()
{
    const CircuitType type = CheckedType();
    if (type == type_)
        return;
    type_ = type;
    KeepTabStopOnCheckedType();
    Guarded([this] { RadioButton1Change(); return LRESULT{0}; });
    Guarded([this] { RadioButton1Change(); return LRESULT{0}; });
}

// The voltage follows seV's text as it is typed; then its change event.
void TForm1::OnVoltageTextChanged()
{
    voltage_ = SpinValueFromText(Utf8(WindowText(Control(kSeV))), voltage_, kMinVoltage, kMaxVoltage);
    seVChange();
}

void TForm1::SetVoltageText(int value)
{
    const std::wstring text = std::to_wstring(std::clamp(value, kMinVoltage, kMaxVoltage));
    if (WindowText(Control(kSeV)) != text)
        SetWindowTextW(Control(kSeV), text.c_str());  // fires EN_CHANGE
}

// Message routing.

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<TForm1 *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<TForm1 *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return Guarded([&] { return self->OnMessage(message, wParam, lParam); });
}

LRESULT TForm1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (lParam)
            OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<const NMHDR *>(lParam), lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return OnControlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETTINGCHANGE:
        LoadNumberSettings();  // the field texts stay as they are
        break;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
        return 0;
    case kStepVoltageMessage:
        StepVoltage(static_cast<int>(wParam));
        return 0;
    case WM_SYSCOMMAND:
        // Minimising goes through the window that owns the taskbar button.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && owner_) {
            SendMessageW(owner_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        SetErrorDialogAvailable(false);  // the application is stopping
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm1::OnCommand(int id, int code)
{
    if (!created_)
        return;  // no handler runs before FormCreate
    switch (id) {
    case kButton1:
        if (code == BN_CLICKED)
            Button1Click();
        break;
    case kBnnCalcR:
        if (code == BN_CLICKED)
            bnnCalcRClick();
        break;
    case kRadioButton1:
    case kRadioButton2:
        if (code == BN_CLICKED)
            OnTypeClicked();
        break;
    case kSeV:
        if (code == EN_CHANGE)
            OnVoltageTextChanged();
        break;
    case kEdR:
        if (code == EN_CHANGE)
            edRChange();
        break;
    case kLabel1: case kLabel2: case kLabel3: case kLabel4:
    case kLabel5: case kLabel6: case kLabel7: case kLabel8:
        if (code == STN_CLICKED)
            Label1Click();
        break;
    }
}

// The focus leaves with the activation and comes back with it, to the
// control that had it, caret and selection as they were: after an error
// dialog, another window, or a restore from the taskbar.
void TForm1::OnActivate(bool active, bool minimised)
{
    if (!active) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window_, focus))
            focus_ = focus;
        return;
    }
    if (minimised)
        return;
    SetFocus(focus_ && IsWindow(focus_) && IsWindowEnabled(focus_) ? focus_ : Control(kEdF));
}

// A step of seV's arrows or of Up and Down. It is carried out once the
// arrows have finished taking the press (their capture and repeat timer), so
// that an error it raises stops the repeat: one press, one step.
LRESULT TForm1::OnNotify(const NMHDR &header, LPARAM lParam)
{
    if (header.idFrom == kSeVArrows && header.code == UDN_DELTAPOS && created_) {
        const auto &step = *reinterpret_cast<const NMUPDOWN *>(lParam);
        PostMessageW(window_, kStepVoltageMessage, step.iDelta > 0 ? 1 : static_cast<WPARAM>(-1), 0);
        return 1;  // the arrows keep no position of their own
    }
    return 0;
}

// The value moves by `delta` (one up or down) and the text follows, selected.
void TForm1::StepVoltage(int delta)
{
    if (const std::optional<int> next = SpinStep(voltage_, delta, kMinVoltage, kMaxVoltage)) {
        SetVoltageText(*next);
        SendMessageW(Control(kSeV), EM_SETSEL, 0, -1);
    }
}

LRESULT TForm1::OnControlColor(HDC dc, HWND control)
{
    const int id = GetDlgCtrlID(control);
    if (IsValueField(id)) {
        const TColor color = fieldColors_[id];
        SetTextColor(dc, kBlack);
        SetBkColor(dc, color);
        return reinterpret_cast<LRESULT>(Brush(color));
    }
    if (id == kSeV) {
        SetTextColor(dc, kBlack);
        SetBkColor(dc, kWhite);
        return reinterpret_cast<LRESULT>(Brush(kWhite));
    }
    SetTextColor(dc, id == kLabel9 ? kLinkColor : kWhite);
    SetBkColor(dc, kWindowColor);
    return reinterpret_cast<LRESULT>(Brush(kWindowColor));
}

LRESULT CALLBACK TForm1::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR selfData)
{
    auto *self = reinterpret_cast<TForm1 *>(selfData);
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, ControlProc, id);
    return Guarded([&]() -> LRESULT {
        if (IsValueField(static_cast<int>(id)))
            return self->OnValueFieldMessage(control, static_cast<int>(id), message, wParam, lParam);
        if (id == kSeV)
            return self->OnSpinEditMessage(control, message, wParam, lParam);
        if (id == kLabel9)
            return self->OnLinkMessage(control, message, wParam, lParam);
        if (id == kSeVArrows && message == WM_MOUSEWHEEL)
            return 0;  // the wheel does not change the voltage
        return DefSubclassProc(control, message, wParam, lParam);
    });
}

// A value field offers every typed character to its key-press handler before
// acting on it, selects its whole text when entered by a left click (on the
// release) and when Enter is released, and selects all on Ctrl+A's key down.
LRESULT TForm1::OnValueFieldMessage(HWND field, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR: {
        char key = TypedCharacterOf(static_cast<char32_t>(wParam));
        if (created_) {
            if (id == kEdF)
                edFKeyPress(key);
            else if (id == kEdR)
                edRKeyPress(key);
            else
                edCKeyPress(key);
        }
        if (key == '\0')
            return 0;  // refused: the field never sees it
        return DefSubclassProc(field, WM_CHAR, static_cast<unsigned char>(key), lParam);
    }
    case WM_KEYDOWN:
        if (wParam == 'A' && ControlHeld())
            SendMessageW(field, EM_SETSEL, 0, -1);
        break;
    case WM_KEYUP:
        if (wParam == VK_RETURN)
            SendMessageW(field, EM_SETSEL, 0, -1);
        break;
    case WM_LBUTTONDOWN:
        selectOnRelease_ = GetFocus() != field;
        break;
    case WM_LBUTTONUP: {
        const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
        if (selectOnRelease_)
            SendMessageW(field, EM_SETSEL, 0, -1);
        selectOnRelease_ = false;
        return result;
    }
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

// The link line acts as a button does: on the release of a press that began
// on it, with the pointer still over it.
LRESULT TForm1::OnLinkMessage(HWND link, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        linkPressed_ = true;
        SetCapture(link);
        return 0;  // not passed on: the label would report a click at once
    case WM_LBUTTONUP: {
        const bool pressed = linkPressed_;
        linkPressed_ = false;
        if (GetCapture() == link)
            ReleaseCapture();
        RECT box;
        GetClientRect(link, &box);
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (pressed && created_ && PtInRect(&box, at))
            Label9Click();
        return 0;
    }
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        linkPressed_ = false;
        break;
    }
    return DefSubclassProc(link, message, wParam, lParam);
}

// seV's editor: digits, "+", "-", backspace and the clipboard shortcuts
// (Ctrl+A selecting all on its key down, as in the value fields); the
// text rewritten to the value when the focus goes to another control of the
// window (not when another window is activated); the wheel does nothing.
LRESULT TForm1::OnSpinEditMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR: {
        const char key = TypedCharacterOf(static_cast<char32_t>(wParam));
        if (!SpinKeyAdmitted(key))
            return 0;
        return DefSubclassProc(edit, WM_CHAR, static_cast<unsigned char>(key), lParam);
    }
    case WM_KEYDOWN:
        if (wParam == 'A' && ControlHeld())
            SendMessageW(edit, EM_SETSEL, 0, -1);
        break;
    case WM_KILLFOCUS: {
        const HWND next = reinterpret_cast<HWND>(wParam);
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        if (created_ && next && IsChild(window_, next))
            SetVoltageText(voltage_);  // 99 becomes 15, an empty text the last value, 007 becomes 7
        return result;
    }
    case WM_MOUSEWHEEL:
        return 0;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace resonaut::win32
