/*
 * Measures the anchor and its monitor's work area through Win32 and hands both to the core's
 * PopupPlace as boxes of origin and size.
 */
#include "win32/popup_place.h"

#include "core/window/window_description.h"
#include "win32/dpi.h"

namespace resonaut::win32 {

// A RECT's right and bottom become extents: left 100 and right 260 give a width of 160.
ScreenBox BoxOf(const RECT &box) { return {box.left, box.top, box.right - box.left, box.bottom - box.top}; }

POINT PopupPlaceBeside(HWND anchor, ScreenSize size, PopupSides sides, int dpi)
{
    RECT box{};
    GetWindowRect(anchor, &box);
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(anchor, MONITOR_DEFAULTTONEAREST), &monitor);
    const ScreenPoint at = PopupPlace(BoxOf(box), BoxOf(monitor.rcWork), size, sides, Scale(kPopups.gap, dpi));
    return {at.x, at.y};
}

}  // namespace resonaut::win32
