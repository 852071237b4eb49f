/*
 * Reads the primary monitor's density, falling back to the screen device context whenever the
 * first route is absent, fails or yields zero.
 */
#include "win32/dpi.h"

namespace resonaut::win32 {

int ScreenDpi()
{
    // GetModuleHandleW loads nothing and adds no reference, so there is no handle to free
    // afterwards.
    if (HMODULE shcore = GetModuleHandleW(L"shcore.dll")) {
        using GetDpiForMonitorFn = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
        const auto getDpi = reinterpret_cast<GetDpiForMonitorFn>(
            reinterpret_cast<void (*)()>(GetProcAddress(shcore, "GetDpiForMonitor")));
        UINT x = 0, y = 0;
        const HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
        if (getDpi && SUCCEEDED(getDpi(monitor, 0 /* MDT_EFFECTIVE_DPI */, &x, &y)) && x > 0)
            return static_cast<int>(x);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace resonaut::win32
