/*
 * Keeps one popup window per object, made at the first showing and then hidden and shown again,
 * that draws the latest timing beside a picture. A hover over the picture opens it; the pointer
 * leaving the picture or the popup, and the grace timer, lead to HideUnlessPointed, which judges
 * by where the pointer is now. The window procedure finds its object through the window's user
 * data.
 */
#include "win32/timing_popup.h"

#include "core/number_text.h"
#include "core/translation.h"
#include "core/window/window_description.h"
#include "win32/dpi.h"
#include "win32/drawing_painter.h"
#include "win32/error_report.h"
#include "win32/face.h"
#include "win32/popup_place.h"
#include "win32/subclass.h"
#include "win32/text.h"
#include "win32/window_class.h"

namespace resonaut::win32 {
namespace {

constexpr wchar_t kPopupClass[] = L"ResonautTiming";
// The pointer looked for again after the grace time, while it may be
// crossing the gap between the picture and the popup.
constexpr UINT_PTR kGraceTimer = 1;

}  // namespace

TimingPopup::~TimingPopup()
{
    // An owned window goes down with its owner, in which case WM_NCDESTROY has already cleared
    // popup_. Otherwise it is destroyed here, while the members Proc touches still exist.
    if (popup_ && IsWindow(popup_))
        DestroyWindow(popup_);
}

void TimingPopup::SetOwner(HWND window, int dpi)
{
    window_ = window;
    dpi_ = dpi;
}

void TimingPopup::SetTiming(const std::optional<TimingReading> &timing)
{
    // Kept while hidden too, so that the next ShowBeside draws the latest reading. While shown, an
    // empty reading must lead to Hide, as Redraw dereferences timing_.
    timing_ = timing;
    if (Shown())
        timing_ ? Redraw() : Hide();
}

LRESULT TimingPopup::OnPictureMessage(HWND picture, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE: {
        // The rest is the system's hover: the pointer still for its hover time.
        TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, picture, HOVER_DEFAULT};
        // A request is used up by the hover or leave it reports, so each move makes a new one.
        TrackMouseEvent(&track);
        break;
    }
    // A picture that has the focus when the hover comes gets a pinned popup, which the pointer's
    // leaving does not close.
    case WM_MOUSEHOVER: ShowBeside(picture, GetFocus() == picture); return 0;
    case WM_MOUSELEAVE: HideUnlessPointed(); break;
    case WM_SHOWWINDOW:
        if (!wParam)
            Hide();  // its type is no longer chosen
        break;
    }
    return CallPreviousProc(picture, message, wParam, lParam);
}

void TimingPopup::ShowBeside(HWND picture, bool pinned)
{
    if (!timing_)
        return;
    if (!popup_) {
        // The static's initializer registers the class once for the process, however many popups
        // are made.
        static const bool registered = [] {
            RegisterWindowClass(GetModuleHandleW(nullptr), {kPopupClass, Proc});
            return true;
        }();
        (void)registered;
        // The size stays zero until Redraw sets it; `this` travels in the creation parameters to
        // Proc's WM_NCCREATE.
        popup_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kPopupClass,
                                 Wide(Translate("Circuit timing")).c_str(), WS_POPUP, 0, 0, 0, 0, window_, nullptr,
                                 GetModuleHandleW(nullptr), this);
        if (!popup_)
            return;  // the pictures' descriptions still say it all
    }
    anchor_ = picture;
    pinned_ = pinned;
    // A check still pending from an earlier leave must not judge this new showing.
    KillTimer(popup_, kGraceTimer);
    // Comes before the placing, which needs the size of the drawing made here.
    Redraw();
    const POINT at = PopupPlaceBeside(picture, {Scale(drawing_.width, dpi_), Scale(drawing_.height, dpi_)},
                                      PopupSides::RightFirst, dpi_);
    SetWindowPos(popup_, HWND_TOPMOST, at.x, at.y, Scale(drawing_.width, dpi_), Scale(drawing_.height, dpi_),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TimingPopup::Hide()
{
    if (!popup_)
        return;
    KillTimer(popup_, kGraceTimer);
    ShowWindow(popup_, SW_HIDE);
}

// The pointer left the picture or the popup: on either, the popup stays;
// near the popup, on its way across the gap, it is looked for again after
// the grace time; elsewhere the popup closes at once.
void TimingPopup::HideUnlessPointed()
{
    if (!Shown() || pinned_)
        return;
    // A window timer repeats until killed, so each check stops it and only a LookAgain verdict
    // starts it anew.
    KillTimer(popup_, kGraceTimer);
    POINT pointer{};
    GetCursorPos(&pointer);
    RECT anchor{}, popup{};
    // With the picture hidden or gone, its box stays all zero and anchorShown is false, so that
    // the verdict can tell it from a real box.
    const bool anchorShown = anchor_ && IsWindowVisible(anchor_) && GetWindowRect(anchor_, &anchor);
    GetWindowRect(popup_, &popup);
    switch (PopupPointerVerdict({pointer.x, pointer.y}, BoxOf(anchor), anchorShown, BoxOf(popup),
                                Scale(kPopups.slack, dpi_))) {
    case PointerVerdict::Stay: break;
    case PointerVerdict::LookAgain: SetTimer(popup_, kGraceTimer, kPopups.graceMilliseconds, nullptr); break;
    case PointerVerdict::Close: Hide(); break;
    }
}

void TimingPopup::Redraw()
{
    // Needs a reading and a window: both callers, SetTiming and ShowBeside, make sure of them
    // first.
    drawing_ = TimingDrawing(*timing_, DecimalSeparator());
    SetWindowPos(popup_, nullptr, 0, 0, Scale(drawing_.width, dpi_), Scale(drawing_.height, dpi_),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(popup_, nullptr, FALSE);
}

LRESULT CALLBACK TimingPopup::Proc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunGuardedMessage([&]() -> LRESULT {
        // The object is stored at WM_NCCREATE; a message before that, or after WM_NCDESTROY, finds
        // null, hence the checks of self below.
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(popup, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams));
        auto *self = reinterpret_cast<TimingPopup *>(GetWindowLongPtrW(popup, GWLP_USERDATA));
        switch (message) {
        // A click on the popup leaves the activation, and so the focus, where it was.
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_MOUSEMOVE: {
            // The popup asks for its own leave, so that moving off it is judged just as moving off
            // the picture is.
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, popup, 0};
            TrackMouseEvent(&track);
            break;
        }
        case WM_MOUSELEAVE:
            if (self)
                self->HideUnlessPointed();
            return 0;
        case WM_TIMER:
            if (self && wParam == kGraceTimer) {
                self->HideUnlessPointed();
                return 0;
            }
            break;
        case WM_ERASEBKGND: return 1;  // painted whole in WM_PAINT
        case WM_PAINT:
            if (self) {
                PAINTSTRUCT ps;
                const HDC dc = BeginPaint(popup, &ps);
                PaintDrawing(dc, self->drawing_, self->dpi_, WindowFaceName());
                EndPaint(popup, &ps);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            // The handle is void from here on: with popup_ null, Shown answers false and the next
            // ShowBeside makes a new window.
            if (self)
                self->popup_ = nullptr;
            SetWindowLongPtrW(popup, GWLP_USERDATA, 0);
            break;
        }
        return DefWindowProcW(popup, message, wParam, lParam);
    });
}

}  // namespace resonaut::win32
