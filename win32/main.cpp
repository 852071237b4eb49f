// The program's entry on Windows: the number settings and the language before any window, the
// hidden application window that carries the taskbar button, the main window
// created and shown centred, and the message loop.
#include "core/number_text.h"
#include "core/translation.h"
#include "win32/dpi.h"
#include "win32/error_report.h"
#include "win32/form.h"
#include "win32/language.h"
#include "win32/regional_settings.h"
#include "win32/window_class.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace resonaut::win32 {
namespace {

constexpr wchar_t kApplicationClass[] = L"Window";

// The application window: zero size, titled with the program file's name and
// carrying its icon, so that the taskbar shows one button so labelled. It
// knows the main window (kept in its user data once made), hides it while
// minimised, and hands the activation on to it or to its dialog.
HWND MainWindowOf(HWND application) { return reinterpret_cast<HWND>(GetWindowLongPtrW(application, GWLP_USERDATA)); }

LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND main = MainWindowOf(window);
    if (!main || !IsWindow(main))
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && IsWindowVisible(main)) {
            SetActiveWindow(GetLastActivePopup(main));  // an error dialog before the window it blocks
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_MINIMIZE: ShowWindow(main, SW_HIDE); break;
        case SC_RESTORE: {
            const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
            ShowWindow(main, SW_SHOW);
            SetActiveWindow(GetLastActivePopup(main));
            return result;
        }
        }
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateApplicationWindow(HINSTANCE instance)
{
    RegisterWindowClass(instance, {kApplicationClass, ApplicationProc, nullptr, true});
    return CreateWindowExW(0, kApplicationClass, ApplicationTitle().c_str(),
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0, nullptr, nullptr, instance,
                           nullptr);
}

int RunMessageLoop(HWND dialogLike)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab and the arrows among the radio buttons, as in a dialog.
        if (IsWindow(dialogLike) && IsDialogMessageW(dialogLike, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace
}  // namespace resonaut::win32

// The entry point itself stays outside the namespace, where the linker looks for it.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    using namespace resonaut::win32;
    try {
        resonaut::SetSeparatorReading(ReadRegionalSeparators);
        resonaut::LoadNumberSettings();
        UseUsersLanguage(instance);
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        HWND application = CreateApplicationWindow(instance);
        if (!application)  // no desktop to show windows on: reported on the error stream
            throw std::runtime_error(std::string(resonaut::Translate("The application window could not be created")));
        resonaut::SetErrorDialogAvailable(true);
        auto form = std::make_unique<TForm1>(instance, application, ScreenDpi());
        SetWindowLongPtrW(application, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form->Handle()));
        ShowWindow(application, SW_SHOWNOACTIVATE);
        form->ShowCentred();
        const int code = RunMessageLoop(form->Handle());
        form.reset();
        return code;
    } catch (...) {
        // An error that escaped start-up: reported, then its exit code (the
        // report itself ends the process with 0 on Abort).
        ReportCurrentException();
        return resonaut::kStartupErrorExitCode;
    }
}
