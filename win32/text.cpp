/*
 * Converts between UTF-8 and UTF-16 by asking the system for the length first and then filling a
 * string of that size, and reads a window's text into a string cut to what was copied.
 */
#include "win32/text.h"

namespace resonaut::win32 {

std::wstring Wide(std::string_view utf8)
{
    // Zero units, for an empty input or a failed call, give an empty string.
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), units);
    return wide;
}

std::string Utf8(std::wstring_view wide)
{
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::wstring WindowText(HWND window)
{
    // One more for the terminator GetWindowTextW writes: for "12", three units are reserved and
    // two kept.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace resonaut::win32
