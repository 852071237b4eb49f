// Reads the Windows window's fields from another program in the same wine
// prefix, for the real-window tests: prints "F=.. R=.. C=.. V=.." and exits 0,
// or exits 1 when the window is not there. "probe close" asks the window to
// close, as its close box does; "probe tip" prints the text of the tooltip
// the program shows (exit 1 when none is shown); "probe tipfit" prints the
// shown tooltip's client width and its widest line's, measured in the
// system's status font that tooltips use; "probe focus" prints the focused
// control's name in the window's description and its selection, the active
// window's class and whether the window and its taskbar window are shown or
// minimised;
// "probe minimize" and "probe restore" send the taskbar button's commands
// to the taskbar window; "probe dialog" prints the error dialog's rectangle,
// the work area of its monitor, and where its OK and Abort buttons lie;
// "probe report" prints the message of the error dialog that is up;
// "probe radios" prints each radio button's screen rectangle, one a line;
// "probe timing" prints the shown timing popup's rectangle and the
// picture's rectangle ("popup=L,T,R,B picture=L,T,R,B"; exit 1 when none is
// shown); "probe clipboard" prints the clipboard's text, and
// "probe clipboard-clear" empties it. "probe describe" needs no window: it
// prints the window's description as the program is built from it, for the
// tests to find the controls and the colours by.
#include "program_window.h"

#include "core/window/circuit_drawing.h"
#include "core/window/window_description.h"
#include "win32/control_ids.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

using resonaut::win32::ControlId;

// Exit code 1, with what was missing said on the error stream: a run of the
// probe that wrote nothing is one that wine itself failed, run again.
int Missing(const char *what)
{
    std::fprintf(stderr, "probe: %s\n", what);
    return 1;
}

// A control's name by its control id: the described control's, or the id
// itself for the voltage's arrows.
std::string NameOfId(int id)
{
    const resonaut::ControlDescription *control = resonaut::win32::DescriptionOfId(id);
    return control ? std::string(control->objectName) : std::to_string(id);
}

// The shown tooltip's client width and the width of its widest line in the
// tooltip's font (the system's status font), in pixels: "client=W widest=L".
int PrintTipFit(HWND window);

std::string TextOf(HWND window, int id)
{
    static wchar_t text[4096];
    text[0] = 0;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(GetDlgItem(window, id), WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &ignored);
    static char utf8[16384];
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

// A visible window of class `cls` in the program's thread, or nothing.
HWND ShownWindowOfClass(HWND window, const wchar_t *cls)
{
    struct Search {
        const wchar_t *cls;
        HWND found;
    } search{cls, nullptr};
    EnumThreadWindows(
        GetWindowThreadProcessId(window, nullptr),
        [](HWND w, LPARAM out) {
            auto &state = *reinterpret_cast<Search *>(out);
            wchar_t name[32] = {};
            GetClassNameW(w, name, 32);
            if (std::wstring(name) == state.cls && IsWindowVisible(w)) {
                state.found = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void PrintFocus(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    wchar_t active[64] = L"none";
    if (info.hwndActive)
        GetClassNameW(info.hwndActive, active, 64);
    DWORD start = 0, end = 0;
    if (info.hwndFocus)
        SendMessageTimeoutW(info.hwndFocus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end),
                            SMTO_ABORTIFHUNG, 2000, nullptr);
    const HWND taskbar = GetWindow(window, GW_OWNER);
    std::printf("focus=%s sel=%lu,%lu active=%ls shown=%d taskbar-iconic=%d\n",
                info.hwndFocus ? NameOfId(GetDlgCtrlID(info.hwndFocus)).c_str() : "none", start, end, active,
                IsWindowVisible(window) ? 1 : 0, taskbar && IsIconic(taskbar) ? 1 : 0);
}

int PrintDialog(HWND window)
{
    const HWND dialog = ShownWindowOfClass(window, L"#32770");  // the error dialog
    if (!dialog)
        return Missing("no error dialog");
    RECT box{}, ok{}, abort{};
    GetWindowRect(dialog, &box);
    GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
    GetWindowRect(GetDlgItem(dialog, IDABORT), &abort);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    std::printf("dialog=%ld,%ld,%ld,%ld work=%ld,%ld,%ld,%ld ok=%ld,%ld,%ld,%ld abort=%ld,%ld,%ld,%ld\n", box.left,
                box.top, box.right, box.bottom, work.left, work.top, work.right, work.bottom, ok.left, ok.top, ok.right,
                ok.bottom, abort.left, abort.top, abort.right, abort.bottom);
    return 0;
}

// "r,g,b" of a colour of the description.
void PrintColor(const char *name, resonaut::TColor color)
{
    std::printf("color %s %u,%u,%u\n", name, color & 0xFFu, color >> 8 & 0xFFu, color >> 16 & 0xFFu);
}

// The window's description, one fact a line: the title, the client size, the
// popups' gap, the focus ring's gap, the colours (the
// drawings' ground among them), each control's box at 96 dpi by its name,
// the Tab stops in their order as the window starts, and each picture's
// drawing size.
void PrintDescription()
{
    using namespace resonaut;
    std::printf("title %.*s\n", static_cast<int>(kMainWindow.title.size()), kMainWindow.title.data());
    std::printf("client %d %d\n", kMainWindow.clientWidth, kMainWindow.clientHeight);
    std::printf("gap %d\n", kPopups.gap);
    std::printf("ring %d\n", kFocusRing.gap);
    PrintColor("ground", kMainWindow.backgroundColor);
    PrintColor("field", kMainWindow.fieldColor);
    PrintColor("result", kMainWindow.resultColor);
    PrintColor("ring", kFocusRing.color);
    PrintColor("drawing", Drawing{}.ground);  // the pictures' and the timing's, which keep it
    for (const ControlDescription &control : WindowControls())
        std::printf("box %.*s %d %d %d %d\n", static_cast<int>(control.objectName.size()), control.objectName.data(),
                    control.box.x, control.box.y, control.box.width, control.box.height);
    std::printf("tabs");
    for (const WindowControl control : TabStops(kMainWindow.initialType))
        std::printf(" %.*s", static_cast<int>(Describe(control).objectName.size()),
                    Describe(control).objectName.data());
    std::printf("\n");
    for (const TypeDescription &type : WindowTypes()) {
        const std::string_view name = Describe(type.picture).objectName;
        const Drawing &drawing = CircuitDrawing(type.type);
        std::printf("drawing %.*s %d %d\n", static_cast<int>(name.size()), name.data(), drawing.width, drawing.height);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "describe") {
        PrintDescription();
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "report") {
        // The error dialog's message, with or without a main window.
        const HWND dialog = program_window::Find(L"#32770", nullptr);
        if (!dialog)
            return Missing("no error dialog");
        std::printf("%s\n", TextOf(dialog, 100).c_str());
        return 0;
    }
    HWND window = program_window::Find();
    if (!window)
        return Missing("no window");
    if (argc > 1 && std::string(argv[1]) == "close")
        return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : Missing("the close request not posted");
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "focus") {
        PrintFocus(window);
        return 0;
    }
    if (command == "minimize" || command == "restore") {
        const HWND taskbar = GetWindow(window, GW_OWNER);
        DWORD_PTR ignored = 0;
        return taskbar && SendMessageTimeoutW(taskbar, WM_SYSCOMMAND, command == "minimize" ? SC_MINIMIZE : SC_RESTORE,
                                              0, SMTO_ABORTIFHUNG, 5000, &ignored)
                   ? 0
                   : Missing("no taskbar window answering");
    }
    if (command == "dialog")
        return PrintDialog(window);
    if (command == "tip") {
        const HWND tip = ShownWindowOfClass(window, TOOLTIPS_CLASSW);
        if (!tip)
            return Missing("no tooltip shown");
        static wchar_t text[2048];
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(tip, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                            &ignored);
        static char utf8[8192];
        WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
        std::printf("%s\n", utf8);
        return 0;
    }
    if (command == "tipfit")
        return PrintTipFit(window);
    if (command == "timing") {
        const HWND popup = ShownWindowOfClass(window, L"ResonautTiming");
        if (!popup)
            return Missing("no timing shown");
        RECT p{}, picture{};
        GetWindowRect(popup, &p);
        // The picture shown: of those visible, the one made last, on top.
        HWND shown = nullptr;
        for (const resonaut::TypeDescription &type : resonaut::WindowTypes()) {
            const HWND made = GetDlgItem(window, ControlId(type.picture));
            if (IsWindowVisible(made) && (!shown || GetDlgCtrlID(made) > GetDlgCtrlID(shown)))
                shown = made;
        }
        if (shown)
            GetWindowRect(shown, &picture);
        std::printf("popup=%ld,%ld,%ld,%ld picture=%ld,%ld,%ld,%ld\n", p.left, p.top, p.right, p.bottom, picture.left,
                    picture.top, picture.right, picture.bottom);
        return 0;
    }
    if (command == "radios") {
        // The screen rectangle of each radio button, in the window's order.
        EnumChildWindows(
            window,
            [](HWND child, LPARAM) {
                wchar_t name[16] = {};
                GetClassNameW(child, name, 16);
                if (CompareStringOrdinal(name, -1, L"Button", -1, TRUE) == CSTR_EQUAL &&
                    (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
                    RECT box{};
                    GetWindowRect(child, &box);
                    std::printf("%ld,%ld,%ld,%ld\n", box.left, box.top, box.right, box.bottom);
                }
                return TRUE;
            },
            0);
        return 0;
    }
    if (command == "clipboard-clear") {
        if (!OpenClipboard(nullptr))
            return Missing("the clipboard not open");
        EmptyClipboard();
        CloseClipboard();
        return 0;
    }
    if (command == "clipboard") {
        if (!OpenClipboard(nullptr))
            return Missing("the clipboard not open");
        const HANDLE data = GetClipboardData(CF_UNICODETEXT);
        static char utf8[16384];
        utf8[0] = 0;
        if (data) {
            WideCharToMultiByte(CP_UTF8, 0, static_cast<const wchar_t *>(GlobalLock(data)), -1, utf8, sizeof utf8,
                                nullptr, nullptr);
            GlobalUnlock(data);
        }
        CloseClipboard();
        std::printf("%s\n", utf8);
        return data ? 0 : 1;
    }
    using resonaut::WindowControl;
    std::printf("F=%s R=%s C=%s V=%s\n", TextOf(window, ControlId(WindowControl::FrequencyField)).c_str(),
                TextOf(window, ControlId(WindowControl::ResistanceField)).c_str(),
                TextOf(window, ControlId(WindowControl::CapacitanceField)).c_str(),
                TextOf(window, ControlId(WindowControl::Voltage)).c_str());
    return 0;
}

namespace {

int PrintTipFit(HWND window)
{
    const HWND tip = ShownWindowOfClass(window, TOOLTIPS_CLASSW);
    if (!tip)
        return Missing("no tooltip shown");
    static wchar_t text[2048];
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(tip, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                        &ignored);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfStatusFont);
    const HDC dc = GetDC(nullptr);
    SelectObject(dc, font);
    int widest = 0;
    for (const wchar_t *line = text; *line;) {
        const wchar_t *end = line;
        while (*end && *end != L'\n' && *end != L'\r')
            ++end;
        SIZE size{};
        GetTextExtentPoint32W(dc, line, static_cast<int>(end - line), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
        line = *end ? end + 1 : end;
    }
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    RECT client{}, box{};
    GetClientRect(tip, &client);
    GetWindowRect(tip, &box);
    std::printf("client=%ld widest=%d box=%ld,%ld,%ld,%ld\n", client.right - client.left, widest, box.left, box.top,
                box.right, box.bottom);
    return 0;
}

}  // namespace
