// Reads the Windows window's fields from another program in the same wine
// prefix, for the real-window tests: prints "F=.. R=.. C=.. V=.." and exits 0,
// or exits 1 when the window is not there. "probe close" asks the window to
// close, as its close box does.
#include <windows.h>

#include <cstdio>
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

}  // namespace

int main(int argc, char **argv)
{
    HWND window = FindWindowW(L"TForm1", L"CD4011 Resonaut");
    if (!window)
        return 1;
    if (argc > 1 && std::string(argv[1]) == "close")
        return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    // The control ids of the layout: edF 101, edR 103, edC 105, seV 116.
    std::printf("F=%s R=%s C=%s V=%s\n", TextOf(window, 101).c_str(), TextOf(window, 103).c_str(),
                TextOf(window, 105).c_str(), TextOf(window, 116).c_str());
    return 0;
}
