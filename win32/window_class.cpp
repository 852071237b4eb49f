/*
 * Turns the caller's short description of a window class into the system's structure and registers
 * it.
 */
#include "win32/window_class.h"

namespace resonaut::win32 {

void RegisterWindowClass(HINSTANCE instance, const WindowClass &windowClass)
{
    // Zeroed, so the fields not set below, such as style and menu, stay empty.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowClass.procedure;
    wc.hInstance = instance;
    wc.hIcon = windowClass.programIcon ? LoadIconW(instance, L"MAINICON") : nullptr;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = windowClass.background;
    wc.lpszClassName = windowClass.name;
    RegisterClassExW(&wc);
}

}  // namespace resonaut::win32
