#include "win32/web_address.h"

#include "win32/text.h"

#include <windows.h>

#include <cstdint>

namespace resonaut::win32 {

bool OpenWebAddress(std::string_view address)
{
    if (address.empty())
        return false;
    // The shell is loaded on the first click, not at every start: it brings a
    // dozen libraries with it that nothing else in the program needs.
    static HMODULE shell = LoadLibraryW(L"shell32.dll");
    using ShellExecuteFn = HINSTANCE(WINAPI *)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    const auto shellExecute =
        shell ? reinterpret_cast<ShellExecuteFn>(reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteW")))
              : nullptr;
    if (!shellExecute)
        return false;
    const HINSTANCE result = shellExecute(nullptr, nullptr, Wide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<std::uintptr_t>(result) > 32;
}

}  // namespace resonaut::win32
