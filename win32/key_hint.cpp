/*
 * Shows a word in a balloon beside a control until Hide is called or a timer runs out. The tooltip
 * is made at the first Show, owned by the window given to SetOwner, which must therefore come
 * first, and is reused afterwards. Its user data leads the timer's callback back to the object.
 */
#include "win32/key_hint.h"

#include "core/window/window_description.h"
#include "win32/error_report.h"
#include "win32/popup_place.h"
#include "win32/result_announcement.h"
#include "win32/subclass.h"

#include <commctrl.h>

namespace resonaut::win32 {
namespace {

constexpr UINT_PTR kExpiryTimer = 1;

// The window and uId together name the tool, so every message must carry the same pair. The text
// is only pointed to and must outlive the call that uses the structure.
TTTOOLINFOW ToolOf(HWND window, std::wstring *text)
{
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = window;
    tool.uId = 1;
    tool.lpszText = text ? text->data() : const_cast<wchar_t *>(L"");
    return tool;
}

// The word lies over the next field for a few seconds: clicks go through to
// it, and the word never takes the focus.
LRESULT PassClicks(HWND tooltip, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_NCHITTEST)
        return HTTRANSPARENT;
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    return CallPreviousProc(tooltip, message, wParam, lParam);
}

}  // namespace

void KeyHint::SetOwner(HWND window, int dpi)
{
    window_ = window;
    dpi_ = dpi;
}

void KeyHint::Show(HWND control, const std::wstring &hint)
{
    if (!tooltip_) {
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_BALLOON, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!tooltip_)
            return;
        SetWindowLongPtrW(tooltip_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        Subclass(tooltip_, PassClicks, 0, 0);
        TTTOOLINFOW tool = ToolOf(window_, nullptr);
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    text_ = hint;
    TTTOOLINFOW tool = ToolOf(window_, &text_);
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Asked after the text is set, since the size depends on it. Width is in the low word and
    // height in the high one: 0x00280078 means 120 by 40 pixels.
    const LRESULT bubble = SendMessageW(tooltip_, TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool));
    const POINT at = PopupPlaceBeside(control, {LOWORD(bubble), HIWORD(bubble)}, PopupSides::BelowFirst, dpi_);
    // Placed before it is activated, so that the balloon does not appear elsewhere first.
    SendMessageW(tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    shown_ = true;
    // Setting the same timer again replaces it, so a new word gets its full time.
    SetTimer(tooltip_, kExpiryTimer, kPopups.keyHintMilliseconds, Expire);
    AnnounceResult(control, hint);
}

void KeyHint::Hide()
{
    if (!tooltip_ || !shown_)
        return;
    TTTOOLINFOW tool = ToolOf(window_, nullptr);
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    KillTimer(tooltip_, kExpiryTimer);
    shown_ = false;
}

void CALLBACK KeyHint::Expire(HWND tooltip, UINT, UINT_PTR, DWORD)
{
    auto *self = reinterpret_cast<KeyHint *>(GetWindowLongPtrW(tooltip, GWLP_USERDATA));
    if (!self || !self->shown_)
        return;
    // Hide comes first: it stops the timer, which would otherwise repeat, and clears shown_ before
    // the handler runs.
    self->Hide();
    if (self->expired_)
        RunGuarded(self->expired_);
}

}  // namespace resonaut::win32
