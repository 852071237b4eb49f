#include "win32/form.h"

#include "core/build_info.h"
#include "core/number_text.h"
#include "core/window/input_rules.h"
#include "win32/accessibility.h"
#include "win32/circuit_picture.h"
#include "win32/control_hooks.h"
#include "win32/dpi.h"
#include "win32/error_report.h"
#include "win32/high_contrast.h"
#include "win32/native_controls.h"
#include "win32/result_announcement.h"
#include "win32/subclass.h"
#include "win32/text.h"
#include "win32/web_address.h"
#include "win32/window_class.h"

#include <commctrl.h>

#include <memory>
#include <optional>
#include <span>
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
    colors_.Release();
    fonts_.Release();
}

// Making the window.

void TForm1::CreateControls(HINSTANCE instance)
{
    notes_.SetOwner(window_, dpi_);
    timing_.SetOwner(window_, dpi_);
    keyHint_.SetOwner(window_, dpi_);
    focusRing_.SetOwner(window_, dpi_);
    // The captions are measured on one memory context as the controls are made.
    const std::unique_ptr<HDC__, decltype(&DeleteDC)> measure(CreateCompatibleDC(nullptr), DeleteDC);
    ControlKind previous = ControlKind::Picture;
    for (const ControlDescription &control : WindowControls()) {
        DWORD style = StyleOf(control.kind);
        if (TakesTab(control.control, kMainWindow.initialType))
            style |= WS_TABSTOP;
        // The two types make one group, reached by Tab at the checked one.
        if ((control.kind == ControlKind::RadioButton) != (previous == ControlKind::RadioButton))
            style |= WS_GROUP;
        previous = control.kind;
        TakeMessages(CreateControl(instance, control, style, measure.get()), control);
    }
    CheckDlgButton(window_, ControlId(TypeButtonOf(kMainWindow.initialType)), BST_CHECKED);
    StackAsDescribed();
}

HWND TForm1::CreateControl(HINSTANCE instance, const ControlDescription &control, DWORD style, HDC measure)
{
    const std::wstring text =
        control.kind == ControlKind::SpinEdit ? std::to_wstring(voltage_.Value()) : Wide(CaptionOf(control.control));
    // A picture starts with the circuit's words alone, as the logic does.
    std::optional<PictureParams> picture;
    if (control.kind == ControlKind::Picture)
        picture = PictureParams{CircuitShownBy(control.control), dpi_, kMainWindow.backgroundColor, WindowFaceName(),
                                Wide(AccessibleDescriptionOf(control.control))};
    const HFONT font = control.fontPixels ? fonts_.Font(control.fontPixels, control.underline) : nullptr;
    HWND made =
        MakeNativeControl(instance, window_, control, style, text, font, measure, dpi_, picture ? &*picture : nullptr);
    // The voltage's arrows are made with its edit.
    if (!made ||
        (control.kind == ControlKind::SpinEdit && !voltage_.AddArrows(instance, window_, made, kVoltageArrowsId)))
        throw std::runtime_error(std::string(Translate("A control of the window could not be created")));
    return made;
}

// A control's messages go to the object that keeps its state, if it has one.
void TForm1::TakeMessages(HWND made, const ControlDescription &control)
{
    switch (control.kind) {
    case ControlKind::ValueField: {
        ValueField &field = Field(ValueOf(control.control));
        field.Attach(made, notes_);
        return HookToObject<ValueField, &ValueField::OnMessage>(made, field);
    }
    case ControlKind::SpinEdit: return HookToObject<SpinEdit, &SpinEdit::OnEditMessage>(made, voltage_);
    case ControlKind::Link: return HookToObject<Link, &Link::OnMessage>(made, link_);
    case ControlKind::Picture: return HookToObject<TimingPopup, &TimingPopup::OnPictureMessage>(made, timing_);
    case ControlKind::Label:
    case ControlKind::PushButton:
    case ControlKind::RadioButton: break;
    }
    Subclass(made, PlainProc, static_cast<UINT_PTR>(ControlId(control.control)), 0);
}

// Windows puts each new control under the ones made before it, which is what
// Tab follows; the description stacks them the other way, bottom first. Tab's
// last stops, the link (made before Calculate R) and the picture shown, go
// under all the rest in that order. Only the pictures overlap: each still
// stands over the one described before it, the hidden one beside the one
// shown, since a change of type swaps the two.
void TForm1::StackAsDescribed()
{
    const auto last = [this](WindowControl control) {
        SetWindowPos(Control(control), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    };
    last(WindowControl::Link);
    const std::span<const ControlDescription> controls = WindowControls();
    for (auto control = controls.rbegin(); control != controls.rend(); ++control)
        if (control->kind == ControlKind::Picture)
            last(control->control);
}

// The handlers the controls' objects call; the clicks and the changes of
// text come through OnCommand.
void TForm1::ConnectHandlers()
{
    for (const FieldDescription &described : WindowFields()) {
        const FormField field = described.field;
        Field(field).SetKeyHandler([this, field](char &key) { key = logic_.FilterKey(key, field); });
        Field(field).SetResultsSource([this, field] { return logic_.ResultsTextFor(field); });
    }
    voltage_.SetChangeHandler([this] { logic_.VoltageChanged(); });
    voltage_.SetRefusedHandler([this] { logic_.VoltageKeyRefused(); });
    keyHint_.SetExpiredHandler([this] { logic_.KeyHintExpired(); });
    link_.SetFollowHandler([] { OpenWebAddress(kWebsite); });
    made_ = true;
}

void TForm1::ShowCentred()
{
    RECT box;
    GetWindowRect(window_, &box);
    const int w = box.right - box.left, h = box.bottom - box.top;
    SetWindowPos(window_, HWND_TOP, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0,
                 0, SWP_NOSIZE);
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(Control(WindowControl::FrequencyField));
}

// The controls as the logic sees them.

std::string TForm1::FieldText(FormField field) const { return Utf8(WindowText(Field(field).Handle())); }

// The edit tells of its new text at once (EN_CHANGE), which is no edit of the user's.
void TForm1::SetFieldText(FormField field, const std::string &text)
{
    writingField_ = true;
    SetWindowTextW(Field(field).Handle(), Wide(text).c_str());
    writingField_ = false;
    AnnounceValueChange(Field(field).Handle());
}

// Under high contrast the field's edge, outside it, changes with its part.
void TForm1::SetFieldColor(FormField field, TColor color)
{
    Field(field).SetColor(color);
    const RECT edge = EdgeBox(Field(field).Handle());
    InvalidateRect(window_, &edge, TRUE);
}

void TForm1::SetFieldNote(FormField field, const std::string &note) { Field(field).SetNote(Wide(note)); }

std::string TForm1::VoltageText() const { return Utf8(WindowText(Control(WindowControl::Voltage))); }

CircuitType TForm1::CheckedType() const
{
    return CheckedTypeOf(
        [this](WindowControl button) { return IsDlgButtonChecked(window_, ControlId(button)) == BST_CHECKED; });
}

// Only the checked type and its picture are reached by Tab; the stops move
// with the check, and screen readers hear of both buttons' new states.
void TForm1::ShowCheckedType(CircuitType checked)
{
    for (const TypeDescription &type : WindowTypes())
        for (const WindowControl control : {type.button, type.picture}) {
            HWND made = Control(control);
            LONG_PTR style = GetWindowLongPtrW(made, GWL_STYLE);
            style = TakesTab(control, checked) ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
            SetWindowLongPtrW(made, GWL_STYLE, style);
        }
    for (const TypeDescription &type : WindowTypes())
        AnnounceStateChange(Control(type.button));
}

void TForm1::ShowPicture(WindowControl picture, bool shown) { ShowWindow(Control(picture), shown ? SW_SHOW : SW_HIDE); }

void TForm1::SetPictureDescription(WindowControl picture, const std::string &description)
{
    win32::SetPictureDescription(Control(picture), Wide(description));
}

void TForm1::AnnounceResult(FormField field, const std::string &announcement)
{
    win32::AnnounceResult(Field(field).Handle(), Wide(announcement));
}

void TForm1::ShowTiming(const std::optional<TimingReading> &timing) { timing_.SetTiming(timing); }

void TForm1::OpenTiming(WindowControl picture) { timing_.ShowBeside(Control(picture), true); }

void TForm1::CloseTiming() { timing_.Hide(); }

void TForm1::ShowKeyHint(WindowControl control, const std::string &hint)
{
    if (hint.empty())
        keyHint_.Hide();
    else
        keyHint_.Show(Control(control), Wide(hint));
}

bool TForm1::PopupShown() const { return notes_.Shown() || timing_.Shown(); }

void TForm1::ClosePopups()
{
    notes_.Hide();
    timing_.Hide();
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
    return RunGuardedMessage([&] { return self->OnMessage(message, wParam, lParam); });
}

LRESULT TForm1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)); return 0;
    case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR *>(lParam), lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (const ControlDescription *control = DescriptionOfId(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))))
            return OnControlColor(reinterpret_cast<HDC>(wParam), *control);
        break;
    case WM_SETTINGCHANGE: OnSettingChange(); break;
    case WM_SYSCOLORCHANGE: OnColorsChanged(); break;
    case WM_ERASEBKGND: PaintGround(reinterpret_cast<HDC>(wParam)); return 1;
    case WM_ACTIVATE: OnActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0); return 0;
    case kFocusMovedMessage: OnFocusMoved(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_SYSCOMMAND:
        if (OnSysCommand(wParam))
            return 0;
        break;
    case WM_CLOSE: OnClose(); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Escape, as the dialog manager brings it; a click on a push button or a
// type; a change of a field's text. A caption's or a picture's click
// (STN_CLICKED) does nothing.
void TForm1::OnCommand(int id, int code, HWND control)
{
    if (id == IDCANCEL) {
        OnEscape();
        return;
    }
    const ControlDescription *description = control ? DescriptionOfId(id) : nullptr;
    if (!made_ || !description)
        return;
    switch (description->kind) {
    case ControlKind::PushButton:
        if (code == BN_CLICKED && description->control == WindowControl::CalculateC)
            logic_.CalculateC();
        else if (code == BN_CLICKED && description->control == WindowControl::CalculateR)
            logic_.CalculateR();
        break;
    case ControlKind::RadioButton:
        if (code == BN_CLICKED)
            logic_.TypeClicked(RunGuarded);
        break;
    case ControlKind::SpinEdit:
        if (code == EN_CHANGE)
            voltage_.TextChanged();
        break;
    case ControlKind::ValueField:
        if (code == EN_CHANGE && !writingField_)
            logic_.FieldEdited();
        break;
    case ControlKind::Picture:
    case ControlKind::Label:
    case ControlKind::Link: break;
    }
}

// The logic closes what is up. The key is the dialog manager's either way:
// no control of the window takes Escape.
void TForm1::OnEscape() { logic_.EscapePressed(RunGuarded); }

LRESULT TForm1::OnNotify(const NMHDR &header, LPARAM lParam)
{
    if (header.idFrom == kVoltageArrowsId && header.code == UDN_DELTAPOS)
        return voltage_.OnArrowsNotify(*reinterpret_cast<const NMUPDOWN *>(lParam));
    return 0;
}

// The value fields' grounds follow the highlight of a result; the rest are
// as described.
LRESULT TForm1::OnControlColor(HDC dc, const ControlDescription &control)
{
    return colors_.Answer(
        dc, control,
        control.kind == ControlKind::ValueField ? Field(ValueOf(control.control)).Color() : control.backgroundColor);
}

// The regional settings changed: the separators are read again; the field
// texts stay as they are. High contrast may have been turned on or off.
void TForm1::OnSettingChange()
{
    logic_.NumberSettingsChanged();
    OnColorsChanged();
}

// The system's colours changed: the arrows hear of it as a common control
// must, and the whole window paints again in the colours now.
void TForm1::OnColorsChanged()
{
    if (const HWND arrows = Control(kVoltageArrowsId))
        SendMessageW(arrows, WM_SYSCOLORCHANGE, 0, 0);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TForm1::PaintGround(HDC dc)
{
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, colors_.Brush(WindowGround()));
}

// The pixel around a control, in the window's client pixels.
RECT TForm1::EdgeBox(HWND control) const
{
    RECT box;
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT *>(&box), 2);
    InflateRect(&box, 1, 1);
    return box;
}

// Under high contrast a borderless field is edged in its ink, so that an
// empty one still shows on the window's ground.
void TForm1::PaintEdges(HDC dc)
{
    for (const ControlDescription &control : WindowControls()) {
        if (control.kind != ControlKind::ValueField)
            continue;
        const ValueField &field = Field(ValueOf(control.control));
        TColor edge = 0;
        if (!EdgeOf(control, field.Color(), edge))
            continue;
        const RECT box = EdgeBox(field.Handle());
        FrameRect(dc, &box, colors_.Brush(edge));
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
    } else if (!minimised) {
        SetFocus(focus_ && IsWindow(focus_) && IsWindowEnabled(focus_) ? focus_
                                                                       : Control(WindowControl::FrequencyField));
    }
    focusRing_.Follow();
}

// The ring follows the focus, and the logic hears of the control the focus
// left for another of the window's, and of the one it came to; a dialog or
// another window taking it leaves nothing yet.
void TForm1::OnFocusMoved()
{
    focusRing_.Follow();
    // The control the focus went to, if it is the window's: a dialog or
    // another window takes it from the window's controls too.
    const HWND focus = GetFocus();
    const ControlDescription *now =
        focus && IsChild(window_, focus) ? DescriptionOfFocusedId(GetDlgCtrlID(focus)) : nullptr;
    const std::optional<WindowControl> control = now ? std::optional(now->control) : std::nullopt;
    const std::optional<WindowControl> left = focused_;
    focused_ = control;
    if (left && left != control)
        logic_.FocusLeft(*left);
    if (control && control != left)
        logic_.FocusEntered(*control);
}

void TForm1::OnPaint()
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window_, &ps);
    PaintEdges(dc);
    focusRing_.Paint(dc);
    EndPaint(window_, &ps);
}

// Minimising goes through the window that owns the taskbar button.
bool TForm1::OnSysCommand(WPARAM command)
{
    if ((command & 0xFFF0) != SC_MINIMIZE || !owner_)
        return false;
    SendMessageW(owner_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    return true;
}

void TForm1::OnClose() { DestroyWindow(window_); }

void TForm1::OnDestroy()
{
    SetErrorDialogAvailable(false);  // the application is stopping
    PostQuitMessage(0);
}

}  // namespace resonaut::win32
