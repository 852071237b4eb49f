#pragma once
// UTF-8, as the core speaks it, and UTF-16, as the Windows API does.

#include <windows.h>

#include <string>
#include <string_view>

namespace resonaut::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A window's whole text.
std::wstring WindowText(HWND window);

}  // namespace resonaut::win32
