// Reads the Windows window's fields from another program in the same wine
// prefix, for the real-window tests: prints "F=.. R=.. C=.. V=.." and exits 0,
// or exits 1 when the window is not there. "probe close" asks the window to
// close, as its close box does; "probe tip" prints the text of the tooltip
// the program shows (exit 1 when none is shown).
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <iterator>
#include <string>

namespace {

std::string TextOf(HWND window, int id)
{
    wchar_t text[256] = {};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(GetDlgItem(window, id), WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        2000, &ignored);
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

// The visible tooltip of the program's thread, or nothing.
HWND ShownTooltip(HWND window)
{
    struct Search {
        DWORD thread;
        HWND found;
    } search{GetWindowThreadProcessId(window, nullptr), nullptr};
    EnumThreadWindows(
        search.thread,
        [](HWND w, LPARAM out) {
            wchar_t cls[32] = {};
            GetClassNameW(w, cls, 32);
            if (std::wstring(cls) == TOOLTIPS_CLASSW && IsWindowVisible(w)) {
                reinterpret_cast<Search *>(out)->found = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

int main(int argc, char **argv)
{
    HWND window = FindWindowW(L"TForm1", L"CD4011 Resonaut");
    if (!window)
        return 1;
    if (argc > 1 && std::string(argv[1]) == "close")
        return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    if (argc > 1 && std::string(argv[1]) == "tip") {
        const HWND tip = ShownTooltip(window);
        if (!tip)
            return 1;
        static wchar_t text[2048];
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(tip, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                            2000, &ignored);
        static char utf8[8192];
        WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
        std::printf("%s\n", utf8);
        return 0;
    }
    // The control ids of the layout: edF 101, edR 103, edC 105, seV 116.
    std::printf("F=%s R=%s C=%s V=%s\n", TextOf(window, 101).c_str(), TextOf(window, 103).c_str(),
                TextOf(window, 105).c_str(), TextOf(window, 116).c_str());
    return 0;
}
