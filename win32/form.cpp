#include "win32/form.h"

#include "core/build_info.h"
#include "core/input_rules.h"
#include "core/number_text.h"
#include "win32/accessible.h"
#include "win32/dpi.h"
#include "win32/error_report.h"
#include "win32/face.h"
#include "win32/picture.h"
#include "win32/result_announcement.h"
#include "win32/subclass.h"
#include "win32/text.h"
#include "win32/web_address.h"
#include "win32/window_class.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <stdexcept>

namespace resonaut::win32 {
namespace {

// A step of the voltage's arrows, carried out after the arrows' own press handling.
// Space between the note and its tooltip's border, each side, at 96 dpi.
constexpr int kNoteMargin = 4;

// Tab stops are the description's (TakesTab), added as each control is made.
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;  // no border
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_LEFT | SS_NOPREFIX;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kPicture = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// The native class and style of each kind of control.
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

bool IsValueField(int id)
{
    const ControlDescription *control = DescriptionOfId(id);
    return control && control->kind == ControlKind::ValueField;
}


}  // namespace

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
        throw std::runtime_error("The window could not be created");
    try {
        CreateControls(instance);
        logic_.FormCreate();
    } catch (...) {
        // No destructor runs for a window half made: nothing may point at
        // this object while the error is reported.
        ReleaseResources();
        throw;
    }
    // From now on the controls' events reach the window's logic.
    for (const FormField field : {FormField::F, FormField::R, FormField::C})
        fields_[static_cast<std::size_t>(field)].SetKeyHandler(
            [this, field](char &key) { key = logic_.FilterKey(key, field); });
    voltage_.SetChangeHandler([this] { logic_.RepeatLastCalculation(); });
    link_.SetFollowHandler([] { OpenWebAddress(kWebsite); });
    created_ = true;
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

void TForm1::CreateControls(HINSTANCE instance)
{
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
            if (control.kind == ControlKind::RadioButton && previous != ControlKind::RadioButton)
                style |= WS_GROUP;
            else if (control.kind != ControlKind::RadioButton && previous == ControlKind::RadioButton)
                style |= WS_GROUP;
            previous = control.kind;
            HWND made = CreateControl(instance, control, style, measure);
            if (control.kind == ControlKind::SpinEdit)
                AddVoltageArrows(instance, made);
            // Every control answers screen readers; some take keys and clicks too.
            Subclass(made, ControlProc, static_cast<UINT_PTR>(ControlId(control.control)),
                     reinterpret_cast<DWORD_PTR>(this));
        }
    } catch (...) {
        DeleteDC(measure);
        throw;
    }
    DeleteDC(measure);
    CheckDlgButton(window_, ControlId(TypeButtonOf(kMainWindow.initialType)), BST_CHECKED);
    KeepTabStopOnCheckedType();
    // The three-gate picture lies over the two-gate one.
    SetWindowPos(Control(WindowControl::Type1Picture), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

HWND TForm1::CreateControl(HINSTANCE instance, const ControlDescription &control, DWORD style, HDC measure)
{
    std::wstring text = Wide(CaptionOf(control.control));
    if (control.kind == ControlKind::SpinEdit)
        text = std::to_wstring(voltage_.Value());
    const wchar_t *className = ClassOf(control.kind);
    SIZE caption{};
    if (control.fontPixels && !text.empty()) {
        SelectObject(measure, Font(control.fontPixels, control.underline));
        GetTextExtentPoint32W(measure, text.c_str(), static_cast<int>(text.size()), &caption);
    }
    const int width = WidthForCaption(control, Scale(control.box.width, dpi_), caption.cx);
    PictureParams picture{CircuitShownBy(control.control),
                          dpi_, kMainWindow.backgroundColor, WindowFaceName()};
    HWND made = CreateWindowExW(0, className, text.c_str(), style, Scale(control.box.x, dpi_),
                                Scale(control.box.y, dpi_), width, Scale(control.box.height, dpi_), window_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(control.control))), instance,
                                control.kind == ControlKind::Picture ? &picture : nullptr);
    if (!made)
        throw std::runtime_error("A control of the window could not be created");
    if (control.fontPixels)
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(Font(control.fontPixels, control.underline)), FALSE);
    return made;
}

// The arrows inside the voltage's box; they answer screen readers as the voltage.
void TForm1::AddVoltageArrows(HINSTANCE instance, HWND edit)
{
    HWND arrows = voltage_.AddArrows(instance, window_, edit, kVoltageArrowsId);
    if (!arrows)
        throw std::runtime_error("A control of the window could not be created");
    Subclass(arrows, ControlProc, kVoltageArrowsId, reinterpret_cast<DWORD_PTR>(this));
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
    for (ValueField &field : fields_)
        field.SetTooltip(tooltip_);
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(640, dpi_));
    RECT margin{Scale(kNoteMargin, dpi_), Scale(2, dpi_), Scale(kNoteMargin, dpi_), Scale(2, dpi_)};
    SendMessageW(tooltip_, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
    Subclass(tooltip_, NoteTooltipProc, 0, reinterpret_cast<DWORD_PTR>(this));
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, 30000);
    for (const FormField field : {FormField::F, FormField::R, FormField::C}) {
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND;  // the field relays the pointer's messages itself
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(FieldOf(field)));
        tool.lpszText = const_cast<wchar_t *>(L"");
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// The tooltip is never narrower than its widest line measured here, with its
// margins and its own inset on both sides and its border: wine sizes it two
// pixels short of what it then draws in, and clips the widest line's last
// character.
LRESULT TForm1::NoteTooltipProc(HWND tooltip, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR selfData)
{
    if (message == WM_WINDOWPOSCHANGING) {
        auto &place = *reinterpret_cast<WINDOWPOS *>(lParam);
        if (!(place.flags & SWP_NOSIZE))
            place.cx = std::max(place.cx, reinterpret_cast<const TForm1 *>(selfData)->NoteTooltipWidth());
    }
    return CallPreviousProc(tooltip, message, wParam, lParam);
}

int TForm1::NoteTooltipWidth() const
{
    const std::wstring note = WindowText(tooltip_);
    const HDC dc = GetDC(tooltip_);
    const auto previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(tooltip_, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    for (std::size_t begin = 0; begin < note.size();) {
        const std::size_t end = std::min(note.find_first_of(L"\r\n", begin), note.size());
        SIZE line{};
        GetTextExtentPoint32W(dc, note.data() + begin, static_cast<int>(end - begin), &line);
        widest = std::max(widest, line.cx);
        begin = end + 1;
    }
    SelectObject(dc, previous);
    ReleaseDC(tooltip_, dc);
    constexpr int kInset = 3;  // the tooltip's own space beside its text
    return static_cast<int>(widest) + 2 * (Scale(kNoteMargin, dpi_) + kInset) + 2 * GetSystemMetrics(SM_CXBORDER);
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

// The handlers.


// The controls as the logic sees them.

std::string TForm1::FieldText(FormField field) const { return Utf8(WindowText(Control(FieldOf(field)))); }

void TForm1::SetFieldText(FormField field, const std::string &text)
{
    SetWindowTextW(Control(FieldOf(field)), Wide(text).c_str());
    AnnounceValueChange(Control(FieldOf(field)));
}

void TForm1::SetFieldColor(FormField field, TColor color)
{
    TColor &current = fieldColors_[ControlId(FieldOf(field))];
    if (current == color)
        return;
    current = color;
    InvalidateRect(Control(FieldOf(field)), nullptr, TRUE);
}

void TForm1::SetFieldNote(FormField field, const std::string &note)
{
    std::wstring text = Wide(note);
    std::wstring &description = notes_[ControlId(FieldOf(field))];
    if (description != text) {
        description = text;
        AnnounceDescriptionChange(Control(FieldOf(field)));
    }
    if (note.empty() && !tooltip_)
        return;
    EnsureTooltip();
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(Control(FieldOf(field)));
    tool.lpszText = text.data();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TForm1::AnnounceResult(FormField field, const std::string &announcement)
{
    win32::AnnounceResult(Control(FieldOf(field)), Wide(announcement));
}

CircuitType TForm1::CheckedType() const
{
    return IsDlgButtonChecked(window_, ControlId(WindowControl::Type1)) == BST_CHECKED ? CircuitType::Type1 : CircuitType::Type2;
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

// A click on a radio button: a change of type fires the change event of both
// buttons, the loser's first, each seeing the new states; a click on the
// checked one fires nothing.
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
    return RunGuarded([&] { return self->OnMessage(message, wParam, lParam); });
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
        if (const ControlDescription *control = DescriptionOfId(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))))
            return OnControlColor(reinterpret_cast<HDC>(wParam), *control);
        break;
    case WM_SETTINGCHANGE:
        LoadNumberSettings();  // the field texts stay as they are
        break;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
        return 0;
    case kFieldNoteMessage:
        *reinterpret_cast<std::wstring *>(lParam) = notes_[static_cast<int>(wParam)];
        return 0;
    case kFollowLinkMessage:
        if (created_)
            OpenWebAddress(kWebsite);
        return 0;
    case kStepVoltageMessage:
        voltage_.Step(static_cast<int>(wParam));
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
    const ControlDescription *control = DescriptionOfId(id);
    if (!created_ || !control)
        return;  // no handler runs before FormCreate
    switch (control->kind) {
    case ControlKind::PushButton:
        if (code == BN_CLICKED)
            control->control == WindowControl::CalculateC ? logic_.CalculateC() : logic_.CalculateR();
        break;
    case ControlKind::RadioButton:
        if (code == BN_CLICKED)
            OnTypeClicked();
        break;
    case ControlKind::SpinEdit:
        if (code == EN_CHANGE)
            voltage_.TextChanged();
        break;
    case ControlKind::ValueField:  // the key rules act as each character is typed
    case ControlKind::Label:       // a click on a caption does nothing
    case ControlKind::Picture:
    case ControlKind::Link:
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
    SetFocus(focus_ && IsWindow(focus_) && IsWindowEnabled(focus_) ? focus_ : Control(WindowControl::FrequencyField));
}

// A step of the voltage's arrows or of Up and Down. It is carried out once the
// arrows have finished taking the press (their capture and repeat timer), so
// that an error it raises stops the repeat: one press, one step.
LRESULT TForm1::OnNotify(const NMHDR &header, LPARAM lParam)
{
    if (header.idFrom == kVoltageArrowsId && header.code == UDN_DELTAPOS && created_) {
        const auto &step = *reinterpret_cast<const NMUPDOWN *>(lParam);
        PostMessageW(window_, kStepVoltageMessage, step.iDelta > 0 ? 1 : static_cast<WPARAM>(-1), 0);
        return 1;  // the arrows keep no position of their own
    }
    return 0;
}


LRESULT TForm1::OnControlColor(HDC dc, const ControlDescription &control)
{
    // The value fields' grounds follow the highlight of a result.
    const TColor ground = control.kind == ControlKind::ValueField ? fieldColors_[ControlId(control.control)]
                                                                  : control.backgroundColor;
    SetTextColor(dc, control.textColor);
    SetBkColor(dc, ground);
    return reinterpret_cast<LRESULT>(Brush(ground));
}

LRESULT TForm1::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR selfData)
{
    auto *self = reinterpret_cast<TForm1 *>(selfData);
    return RunGuarded([&]() -> LRESULT {
        if (message == WM_GETOBJECT)
            if (const std::optional<LRESULT> object = AccessibleObjectFor(control, wParam, lParam))
                return *object;
        if (IsValueField(static_cast<int>(id)))
            return self->fields_[static_cast<std::size_t>(ValueOf(DescriptionOfId(static_cast<int>(id))->control))]
                .OnMessage(control, message, wParam, lParam);
        if (id == ControlId(WindowControl::Voltage))
            return self->voltage_.OnEditMessage(control, message, wParam, lParam);
        if (id == kVoltageArrowsId)
            return self->voltage_.OnArrowsMessage(control, message, wParam, lParam);
        if (id == ControlId(WindowControl::Link))
            return self->link_.OnMessage(control, message, wParam, lParam);
        return CallPreviousProc(control, message, wParam, lParam);
    });
}

}  // namespace resonaut::win32
