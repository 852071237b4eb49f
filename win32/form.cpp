#include "win32/form.h"

#include "core/build_info.h"
#include "core/window/input_rules.h"
#include "core/number_text.h"
#include "win32/accessibility.h"
#include "win32/control_hooks.h"
#include "win32/dpi.h"
#include "win32/error_report.h"
#include "win32/face.h"
#include "win32/native_controls.h"
#include "win32/circuit_picture.h"
#include "win32/result_announcement.h"
#include "win32/subclass.h"
#include "win32/text.h"
#include "win32/web_address.h"
#include "win32/window_class.h"

#include <commctrl.h>

#include <stdexcept>

namespace resonaut::win32 {

TForm1::TForm1(HINSTANCE instance, HWND owner, int dpi) : owner_(owner), dpi_(dpi)
{
    static const bool registered = [instance] {
        // TColor and COLORREF share their byte order.
        RegisterWindowClass(instance, {kFormClass, WindowProc, CreateSolidBrush(kMainWindow.backgroundColor), true});
        RegisterPictureClass(instance);
        return true;
    }();
    (void)registered;

    // Fixed single border; system menu and minimise only.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_CONTROLPARENT;
    RECT frame{0, 0, Scale(kMainWindow.clientWidth, dpi_), Scale(kMainWindow.clientHeight, dpi_)};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    window_ = CreateWindowExW(exStyle, kFormClass, Wide(kMainWindow.title).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, instance, this);
    if (!window_)
        throw std::runtime_error(std::string(Translate("The window could not be created")));
    try {
        CreateControls(instance);
        logic_.FormCreate();
    } catch (...) {
        // No destructor runs for a window half made: nothing may point at
        // this object while the error is reported.
        ReleaseResources();
        throw;
    }
    ConnectHandlers();  // only now: building the window fires no handler
}

TForm1::~TForm1() { ReleaseResources(); }

// The window goes first, unhooked from this object, so that no message
// reaches it or its controls while it is destroyed.
void TForm1::ReleaseResources()
{
    if (window_ && IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);  // the controls' hooks and the note's tooltip go with it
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
        font = WindowFont(Scale(pixelSize, dpi_), underline, WindowFaceName());
    return font;
}

HBRUSH TForm1::Brush(TColor color)
{
    HBRUSH &brush = brushes_[color];
    if (!brush)
        brush = CreateSolidBrush(color);  // TColor and COLORREF share their byte order
    return brush;
}

// Making the window.

void TForm1::CreateControls(HINSTANCE instance)
{
    notes_.SetOwner(window_, dpi_);
    timing_.SetOwner(window_, dpi_);
    keyHint_.SetOwner(window_);
    // Labels size themselves to their captions, growing to the right; they are
    // measured on one memory context before they are made.
    HDC measure = CreateCompatibleDC(nullptr);
    ControlKind previous = ControlKind::Picture;
    try {
        for (const ControlDescription &control : WindowControls()) {
            DWORD style = StyleOf(control.kind);
            if (TakesTab(control.control, kMainWindow.initialType))
                style |= WS_TABSTOP;
            // The two types make one group, reached by Tab at the checked one.
            if ((control.kind == ControlKind::RadioButton) != (previous == ControlKind::RadioButton))
                style |= WS_GROUP;
            previous = control.kind;
            TakeMessages(CreateControl(instance, control, style, measure), control);
        }
    } catch (...) {
        DeleteDC(measure);
        throw;
    }
    DeleteDC(measure);
    CheckDlgButton(window_, ControlId(TypeButtonOf(kMainWindow.initialType)), BST_CHECKED);
    KeepTabStopOnCheckedType();
    StackAsDescribed();
}

HWND TForm1::CreateControl(HINSTANCE instance, const ControlDescription &control, DWORD style, HDC measure)
{
    std::wstring text = Wide(CaptionOf(control.control));
    if (control.kind == ControlKind::SpinEdit)
        text = std::to_wstring(voltage_.Value());
    SIZE caption{};
    if (control.fontPixels && !text.empty()) {
        SelectObject(measure, Font(control.fontPixels, control.underline));
        GetTextExtentPoint32W(measure, text.c_str(), static_cast<int>(text.size()), &caption);
        if (control.kind == ControlKind::RadioButton)
            caption.cx += RadioButtonRoomBesideCaption(measure, dpi_);
    }
    const int width = WidthForCaption(control, Scale(control.box.width, dpi_), caption.cx);
    PictureParams picture{CircuitShownBy(control.control), dpi_, kMainWindow.backgroundColor, WindowFaceName()};
    HWND made = CreateWindowExW(0, ClassOf(control.kind), text.c_str(), style, Scale(control.box.x, dpi_),
                                Scale(control.box.y, dpi_), width, Scale(control.box.height, dpi_), window_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(control.control))), instance,
                                control.kind == ControlKind::Picture ? &picture : nullptr);
    if (!made)
        throw std::runtime_error(std::string(Translate("A control of the window could not be created")));
    if (control.fontPixels)
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(Font(control.fontPixels, control.underline)), FALSE);
    if (control.kind == ControlKind::SpinEdit) {
        // The arrows inside the voltage's box; they answer screen readers as the voltage.
        HWND arrows = voltage_.AddArrows(instance, window_, made, kVoltageArrowsId);
        if (!arrows)
            throw std::runtime_error(std::string(Translate("A control of the window could not be created")));
        Subclass(arrows, ObjectProc<SpinEdit, &SpinEdit::OnArrowsMessage>, kVoltageArrowsId,
                 reinterpret_cast<DWORD_PTR>(&voltage_));
    }
    return made;
}

// A control's messages go to the object that keeps its state, if it has one.
void TForm1::TakeMessages(HWND made, const ControlDescription &control)
{
    const auto id = static_cast<UINT_PTR>(ControlId(control.control));
    switch (control.kind) {
    case ControlKind::ValueField: {
        ValueField &field = Field(ValueOf(control.control));
        field.Attach(made, notes_);
        Subclass(made, ObjectProc<ValueField, &ValueField::OnMessage>, id, reinterpret_cast<DWORD_PTR>(&field));
        return;
    }
    case ControlKind::SpinEdit:
        Subclass(made, ObjectProc<SpinEdit, &SpinEdit::OnEditMessage>, id, reinterpret_cast<DWORD_PTR>(&voltage_));
        return;
    case ControlKind::Link:
        Subclass(made, ObjectProc<Link, &Link::OnMessage>, id, reinterpret_cast<DWORD_PTR>(&link_));
        return;
    case ControlKind::Picture:
        Subclass(made, ObjectProc<TimingPopup, &TimingPopup::OnPictureMessage>, id,
                 reinterpret_cast<DWORD_PTR>(&timing_));
        return;
    case ControlKind::Label:
    case ControlKind::PushButton:
    case ControlKind::RadioButton: break;
    }
    Subclass(made, PlainProc, id, 0);
}

// Windows puts each new control under the ones made before it, which is what
// Tab follows; the description stacks them the other way, bottom first. Only
// the pictures overlap, so they alone are raised, in the description's order.
void TForm1::StackAsDescribed()
{
    for (const ControlDescription &control : WindowControls())
        if (control.kind == ControlKind::Picture)
            SetWindowPos(Control(control.control), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Each control's event goes to the window's logic; captions and pictures
// take clicks that do nothing.
void TForm1::ConnectHandlers()
{
    for (const FormField field : {FormField::F, FormField::R, FormField::C}) {
        Field(field).SetKeyHandler([this, field](char &key) { key = logic_.FilterKey(key, field); });
        Field(field).SetResultsSource([this, field]() -> std::optional<std::string> {
            if (logic_.ResultField() != field)
                return std::nullopt;
            return logic_.ResultsText();
        });
    }
    textChanged_ = [this] { logic_.FieldTextChanged(); };
    voltage_.SetChangeHandler([this] { logic_.VoltageChanged(); });
    voltage_.SetRefusedHandler([this] {
        keyHint_.Show(Control(WindowControl::Voltage),
                      Wide(RefusedSpinKeyHint(CaptionOf(WindowControl::VoltageUnit), kMainWindow.minVoltage,
                                              kMainWindow.maxVoltage)));
    });
    link_.SetFollowHandler([] { OpenWebAddress(kWebsite); });
    const auto on = [this](WindowControl control, std::function<void()> handler) {
        clicked_[static_cast<std::size_t>(control)] = std::move(handler);
    };
    on(WindowControl::CalculateC, [this] { logic_.CalculateC(); });
    on(WindowControl::CalculateR, [this] { logic_.CalculateR(); });
    on(WindowControl::Type1, [this] { OnTypeClicked(); });
    on(WindowControl::Type2, [this] { OnTypeClicked(); });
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
    SetFocus(Control(WindowControl::FrequencyField));
}

// The controls as the logic sees them.

std::string TForm1::FieldText(FormField field) const { return Utf8(WindowText(Field(field).Handle())); }

void TForm1::SetFieldText(FormField field, const std::string &text)
{
    SetWindowTextW(Field(field).Handle(), Wide(text).c_str());
    AnnounceValueChange(Field(field).Handle());
}

void TForm1::SetFieldColor(FormField field, TColor color) { Field(field).SetColor(color); }

void TForm1::SetFieldNote(FormField field, const std::string &note) { Field(field).SetNote(Wide(note)); }

void TForm1::AnnounceResult(FormField field, const std::string &announcement)
{
    win32::AnnounceResult(Field(field).Handle(), Wide(announcement));
}

void TForm1::ShowTiming(const TimingReading &timing)
{
    timing_.SetTiming(timing, Control(WindowControl::Type1Picture), Control(WindowControl::Type2Picture));
}

void TForm1::ShowKeyHint(FormField field, const std::string &hint)
{
    if (hint.empty())
        keyHint_.Hide();
    else
        keyHint_.Show(Field(field).Handle(), Wide(hint));
}

CircuitType TForm1::CheckedType() const
{
    return IsDlgButtonChecked(window_, ControlId(TypeButtonOf(CircuitType::Type1))) == BST_CHECKED
               ? CircuitType::Type1
               : CircuitType::Type2;
}

void TForm1::ShowPicture(WindowControl picture, bool shown) { ShowWindow(Control(picture), shown ? SW_SHOW : SW_HIDE); }

// Only the checked type is reached by Tab; the stop moves with the selection.
void TForm1::KeepTabStopOnCheckedType()
{
    const CircuitType checked = CheckedType();
    for (const WindowControl type : {WindowControl::Type1, WindowControl::Type2}) {
        HWND button = Control(type);
        LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        style = TakesTab(type, checked) ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrW(button, GWL_STYLE, style);
    }
}

// A click on a radio button: a change of type runs the type's change events,
// each reported on its own; a click on the checked one runs nothing.
void TForm1::OnTypeClicked()
{
    const CircuitType type = CheckedType();
    const int events = TypeChangeEvents(type_, type);
    if (events == 0)
        return;
    type_ = type;
    KeepTabStopOnCheckedType();
    AnnounceStateChange(Control(WindowControl::Type1));
    AnnounceStateChange(Control(WindowControl::Type2));
    for (int i = 0; i < events; ++i)
        RunGuarded([this] { logic_.TypeChanged(); return LRESULT{0}; });
}

// The window's messages.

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
    return RunGuarded([&] { return self->OnMessage(message, wParam, lParam); });
}

LRESULT TForm1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL)
            OnEscape();
        else if (lParam)
            OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<const NMHDR *>(lParam), lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (const ControlDescription *control = DescriptionOfId(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))))
            return OnControlColor(reinterpret_cast<HDC>(wParam), *control);
        break;
    case WM_SETTINGCHANGE:
        LoadNumberSettings();  // the field texts stay as they are
        break;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
        MoveFocusRing();
        return 0;
    case kFocusMovedMessage:
        MoveFocusRing();
        if (keyHint_.ShownBeside() && keyHint_.ShownBeside() != GetFocus())
            keyHint_.Hide();  // the word goes with the focus
        return 0;
    case WM_PAINT:
        OnPaint();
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

// A click on a push button or a type runs its handler (a caption's click,
// STN_CLICKED, has none); the voltage's value follows its text, and the
// timing follows the fields'.
void TForm1::OnCommand(int id, int code)
{
    const ControlDescription *control = DescriptionOfId(id);
    if (!control)
        return;
    if (code == BN_CLICKED) {
        if (const std::function<void()> &clicked = clicked_[static_cast<std::size_t>(control->control)])
            clicked();
    } else if (code == EN_CHANGE && control->kind == ControlKind::SpinEdit) {
        voltage_.TextChanged();
    } else if (code == EN_CHANGE && control->kind == ControlKind::ValueField && textChanged_) {
        textChanged_();
    }
}

// Escape, as the dialog manager brings it: closes a note, the timing or a
// refused key's word that is up, and leaves the focus, the text and the
// highlight as they are.
void TForm1::OnEscape()
{
    notes_.Hide();
    timing_.Hide();
    keyHint_.Hide();
}

// A step of the voltage's arrows. It is carried out once the arrows have
// finished taking the press (their capture and repeat timer), so
// that an error it raises stops the repeat: one press, one step.
LRESULT TForm1::OnNotify(const NMHDR &header, LPARAM lParam)
{
    if (header.idFrom == kVoltageArrowsId && header.code == UDN_DELTAPOS) {
        const auto &step = *reinterpret_cast<const NMUPDOWN *>(lParam);
        PostMessageW(Control(WindowControl::Voltage), kStepVoltageMessage,
                     step.iDelta > 0 ? 1 : static_cast<WPARAM>(-1), 0);
        return 1;  // the arrows keep no position of their own
    }
    return 0;
}

// The value fields' grounds follow the highlight of a result; the rest are
// as described.
LRESULT TForm1::OnControlColor(HDC dc, const ControlDescription &control)
{
    const TColor ground =
        control.kind == ControlKind::ValueField ? Field(ValueOf(control.control)).Color() : control.backgroundColor;
    SetTextColor(dc, control.textColor);
    SetBkColor(dc, ground);
    return reinterpret_cast<LRESULT>(Brush(ground));
}

// The bands of the ring around the control that has the focus (or a part of
// it, such as the voltage's arrows), while the window is active; none else.
std::vector<RECT> TForm1::FocusRingBandsNow() const
{
    const HWND focus = GetFocus();
    if (GetActiveWindow() != window_ || !focus || !IsChild(window_, focus))
        return {};
    const int id = GetDlgCtrlID(focus);
    const ControlDescription *control = DescriptionOfId(id == kVoltageArrowsId ? ControlId(WindowControl::Voltage) : id);
    if (!control || !TakesFocus(control->control))
        return {};
    RECT box;
    GetWindowRect(Control(control->control), &box);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT *>(&box), 2);
    std::vector<RECT> bands;
    for (const Box &band : FocusRingBands(*control, {box.left, box.top, box.right - box.left, box.bottom - box.top},
                                          dpi_ / 96.0))
        bands.push_back({band.x, band.y, band.x + band.width, band.y + band.height});
    return bands;
}

// The ring is drawn on the window's own ground, around the control: it moves
// by repainting where it was and where it goes.
void TForm1::MoveFocusRing()
{
    std::vector<RECT> bands = FocusRingBandsNow();
    RECT ring{};
    for (const RECT &band : bands)
        UnionRect(&ring, &ring, &band);
    if (EqualRect(&ring, &focusRing_))
        return;
    InvalidateRect(window_, &focusRing_, TRUE);
    InvalidateRect(window_, &ring, TRUE);
    focusRing_ = ring;
    focusRingBands_ = std::move(bands);
}

void TForm1::OnPaint()
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window_, &ps);
    for (const RECT &band : focusRingBands_)
        FillRect(dc, &band, Brush(kFocusRing.color));
    EndPaint(window_, &ps);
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
    SetFocus(focus_ && IsWindow(focus_) && IsWindowEnabled(focus_) ? focus_ : Control(WindowControl::FrequencyField));
}

}  // namespace resonaut::win32
