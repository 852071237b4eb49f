#include "win32/note_tooltip.h"

#include "win32/dpi.h"
#include "win32/subclass.h"
#include "win32/text.h"

#include <commctrl.h>

#include <algorithm>

namespace resonaut::win32 {
namespace {

// Space between the note and the tooltip's border, each side, at 96 dpi.
constexpr int kMargin = 4;
// How long a note stays up under a still pointer: long enough to read it.
constexpr int kShownMilliseconds = 30000;

TTTOOLINFOW ToolOf(HWND window, HWND field)
{
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(field);
    return tool;
}

}  // namespace

void NoteTooltip::SetOwner(HWND window, int dpi)
{
    window_ = window;
    dpi_ = dpi;
}

void NoteTooltip::SetNote(HWND field, const std::wstring &note)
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
}

void NoteTooltip::Relay(HWND field, UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (!tooltip_)
        return;
    MSG relayed{field, message, wParam, lParam, 0, {}};
    SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void NoteTooltip::Make()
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
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, kShownMilliseconds);
}

// The field relays the pointer's messages itself.
void NoteTooltip::AddTool(HWND field) const
{
    TTTOOLINFOW tool = ToolOf(window_, field);
    if (SendMessageW(tooltip_, TTM_GETTOOLCOUNT, 0, 0) > 0 &&
        SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)))
        return;
    tool = ToolOf(window_, field);
    tool.uFlags = TTF_IDISHWND;
    tool.lpszText = const_cast<wchar_t *>(L"");
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Never narrower than the widest line measured here, with the margins and the
// tooltip's own inset on both sides and its border: wine sizes it two pixels
// short of what it then draws in, and clips the widest line's last character.
LRESULT NoteTooltip::Proc(HWND tooltip, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    if (message == WM_WINDOWPOSCHANGING) {
        auto &place = *reinterpret_cast<WINDOWPOS *>(lParam);
        if (!(place.flags & SWP_NOSIZE))
            place.cx = std::max(place.cx, reinterpret_cast<const NoteTooltip *>(self)->WidestLineWidth());
    }
    return CallPreviousProc(tooltip, message, wParam, lParam);
}

int NoteTooltip::WidestLineWidth() const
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
    return static_cast<int>(widest) + 2 * (Scale(kMargin, dpi_) + kInset) + 2 * GetSystemMetrics(SM_CXBORDER);
}

}  // namespace resonaut::win32
