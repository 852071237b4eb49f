#pragma once
// Registers one of the program's window classes: the application window, the
// main window, the circuit picture and the timing popup.

#include <windows.h>

namespace resonaut::win32 {

struct WindowClass {
    const wchar_t *name;
    WNDPROC procedure;
    HBRUSH background = nullptr;  // none: the window paints its own ground
    bool programIcon = false;     // the icon group MAINICON
};

void RegisterWindowClass(HINSTANCE instance, const WindowClass &windowClass);

}  // namespace resonaut::win32
