#include "win32/regional_settings.h"

#include <windows.h>

namespace resonaut::win32 {
namespace {

std::optional<std::u16string> QueryLocaleItem(LCTYPE item)
{
    wchar_t buffer[4] = {};
    const int n = GetLocaleInfoW(GetThreadLocale(), item, buffer, 4);
    if (n <= 0)
        return std::nullopt;
    return std::u16string(reinterpret_cast<const char16_t *>(buffer), static_cast<std::size_t>(n - 1));
}

}  // namespace

RawSeparators ReadRegionalSeparators()
{
    // The user's default locale becomes the thread's, so every later reading
    // asks for the same locale as the first.
    static const bool threadLocaleSet = [] {
        SetThreadLocale(GetUserDefaultLCID());
        return true;
    }();
    (void)threadLocaleSet;
    return {QueryLocaleItem(LOCALE_SDECIMAL), QueryLocaleItem(LOCALE_STHOUSAND)};
}

}  // namespace resonaut::win32
