#include "win32/note_popup.h"

#include "core/window/window_description.h"
#include "win32/dpi.h"
#include "win32/popup_place.h"
#include "win32/subclass.h"
#include "win32/text.h"

#include <commctrl.h>

#include <algorithm>

namespace resonaut::win32 {
namespace {

// Space between the note and the tooltip's border, each side, at 96 dpi.
constexpr int kMargin = 4;
// The pointer is looked for every grace time while a note is up under it.
constexpr UINT_PTR kPointerTimer = 1;

TTTOOLINFOW ToolOf(HWND window, HWND field)
{
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(field);
    return tool;
}

}  // namespace

void NotePopup::SetOwner(HWND window, int dpi)
{
    window_ = window;
    dpi_ = dpi;
}

void NotePopup::SetNote(HWND field, const std::wstring &note)
{
    if (note.empty() && !tooltip_)
        return;
    Make();
    if (!tooltip_)
        return;
    AddTool(field);
    TTTOOLINFOW tool = ToolOf(window_, field);
    std::wstring text = note;
    tool.lpszText = text.data();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    if (note.empty())
        noted_.erase(field);
    else
        noted_.insert(field);
    if (shown_ == field && note.empty())
        Hide();
}

void NotePopup::Show(HWND field, bool byKeyboard)
{
    if (!tooltip_ || !noted_.count(field) || (shown_ == field && pinned_ == byKeyboard))
        return;
    if (shown_ && shown_ != field)
        Hide();
    // Below the field where the screen has room, else above it or beside it:
    // never over the field itself if the screen allows.
    TTTOOLINFOW tool = ToolOf(window_, field);
    const LRESULT bubble = SendMessageW(tooltip_, TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool));
    const POINT at = PopupPlaceBeside(field, {std::max<int>(LOWORD(bubble), WidestLineWidth()), HIWORD(bubble)},
                                      PopupSides::BelowFirst, dpi_);
    SendMessageW(tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    shown_ = field;
    pinned_ = byKeyboard;
    if (pinned_)
        KillTimer(tooltip_, kPointerTimer);
    else
        SetTimer(tooltip_, kPointerTimer, kPopups.graceMilliseconds, CheckPointer);
}

void NotePopup::Dismiss(HWND field, bool focusLeft)
{
    if (shown_ == field && (!focusLeft || pinned_))
        Hide();
}

void NotePopup::Hide()
{
    if (!tooltip_ || !shown_)
        return;
    TTTOOLINFOW tool = ToolOf(window_, shown_);
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    KillTimer(tooltip_, kPointerTimer);
    shown_ = nullptr;
}

void NotePopup::PointerLeft(HWND field)
{
    if (shown_ == field && tooltip_)
        CheckPointer(tooltip_, 0, 0, 0);
}

// A note opened by the pointer stays while the pointer is on its field or on
// the note itself, and while it is near the note, on its way across the gap,
// until the next look (a tooltip lets the pointer's messages through, so it
// is looked for rather than told).
void CALLBACK NotePopup::CheckPointer(HWND tooltip, UINT, UINT_PTR, DWORD)
{
    auto *self = reinterpret_cast<NotePopup *>(GetWindowLongPtrW(tooltip, GWLP_USERDATA));
    if (!self || !self->shown_ || self->pinned_)
        return;
    POINT pointer{};
    GetCursorPos(&pointer);
    RECT field{}, note{};
    GetWindowRect(self->shown_, &field);
    GetWindowRect(tooltip, &note);
    if (PopupPointerVerdict({pointer.x, pointer.y}, BoxOf(field), IsWindowVisible(self->shown_) != FALSE, BoxOf(note),
                            Scale(kPopups.slack, self->dpi_)) == PointerVerdict::Close)
        self->Hide();
}

void NotePopup::Make()
{
    if (tooltip_)
        return;
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_)
        return;  // the note stays the field's description for screen readers
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(640, dpi_));
    RECT margin{Scale(kMargin, dpi_), Scale(2, dpi_), Scale(kMargin, dpi_), Scale(2, dpi_)};
    SendMessageW(tooltip_, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
    Subclass(tooltip_, Proc, 0, reinterpret_cast<DWORD_PTR>(this));
    SetWindowLongPtrW(tooltip_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void NotePopup::AddTool(HWND field) const
{
    TTTOOLINFOW tool = ToolOf(window_, field);
    if (SendMessageW(tooltip_, TTM_GETTOOLCOUNT, 0, 0) > 0 &&
        SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)))
        return;
    tool = ToolOf(window_, field);
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;  // shown and hidden by the window
    tool.lpszText = const_cast<wchar_t *>(L"");
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Never narrower than the widest line measured here, with the margins and the
// tooltip's own inset on both sides and its border: wine sizes it two pixels
// short of what it then draws in, and clips the widest line's last character.
LRESULT NotePopup::Proc(HWND tooltip, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    // Clicks go through to what lies under the note, which never takes the focus.
    if (message == WM_NCHITTEST)
        return HTTRANSPARENT;
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    if (message == WM_WINDOWPOSCHANGING) {
        auto &place = *reinterpret_cast<WINDOWPOS *>(lParam);
        if (!(place.flags & SWP_NOSIZE)) {
            const int width = std::max(place.cx, reinterpret_cast<const NotePopup *>(self)->WidestLineWidth());
            // The tooltip kept itself on the screen at its own width; so it
            // stays at this one.
            if (!(place.flags & SWP_NOMOVE) && width > place.cx) {
                MONITORINFO monitor{sizeof monitor, {}, {}, 0};
                GetMonitorInfoW(MonitorFromPoint({place.x, place.y}, MONITOR_DEFAULTTONEAREST), &monitor);
                place.x = std::max<int>(monitor.rcWork.left, std::min<int>(place.x, monitor.rcWork.right - width));
            }
            place.cx = width;
        }
    }
    return CallPreviousProc(tooltip, message, wParam, lParam);
}

int NotePopup::WidestLineWidth() const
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
    // The tooltip's own 3 pixels beside its text, and 3 more: wine draws a
    // long line a few pixels wider than it measures (a Russian line of 95
    // characters lost its last one).
    constexpr int kInset = 6;
    return static_cast<int>(widest) + 2 * (Scale(kMargin, dpi_) + kInset) + 2 * GetSystemMetrics(SM_CXBORDER);
}

}  // namespace resonaut::win32
