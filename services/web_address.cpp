#include "services/web_address.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#else
#include <QDesktopServices>
#include <QString>
#include <QUrl>
#endif

namespace resonaut {

bool OpenWebAddress(std::string_view address)
{
    if (address.empty())
        return false;
#ifdef _WIN32
    const int units = MultiByteToWideChar(CP_UTF8, 0, address.data(), static_cast<int>(address.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, address.data(), static_cast<int>(address.size()), wide.data(), units);
    // The shell is loaded on the first click, not at every start: it brings a
    // dozen libraries with it that nothing else in the program needs.
    static HMODULE shell = LoadLibraryW(L"shell32.dll");
    using ShellExecuteFn = HINSTANCE(WINAPI *)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    const auto shellExecute = shell ? reinterpret_cast<ShellExecuteFn>(
                                          reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteW")))
                                    : nullptr;
    if (!shellExecute)
        return false;
    const HINSTANCE result = shellExecute(nullptr, nullptr, wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<std::uintptr_t>(result) > 32;
#else
    // Opened directly by the desktop's URL handler, never through a shell.
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
#endif
}

}  // namespace resonaut
