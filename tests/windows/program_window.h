#pragma once
// The program's window as another process finds it: the TForm1 window
// captioned "CD4011 Resonaut" of a process running resonaut.exe. Test
// programs running beside it in the same wine prefix make windows of the
// same class and caption, which must never be taken for it.

#include <windows.h>

#include <string_view>

namespace program_window {

inline bool IsProgramsProcess(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!process)
        return false;
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(process, 0, path, &length);
    CloseHandle(process);
    if (!named)
        return false;
    const std::wstring_view image(path, length);
    const std::size_t slash = image.find_last_of(L"\\/");
    const std::wstring_view file = slash == std::wstring_view::npos ? image : image.substr(slash + 1);
    return CompareStringOrdinal(file.data(), static_cast<int>(file.size()), L"resonaut.exe", -1, TRUE) == CSTR_EQUAL;
}

// The program's top-level window of that class and caption (any caption
// where it is null), or null when there is none.
inline HWND Find(const wchar_t *windowClass = L"TForm1", const wchar_t *caption = L"CD4011 Resonaut")
{
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, windowClass, caption));)
        if (IsProgramsProcess(window))
            return window;
    return nullptr;
}

}  // namespace program_window
