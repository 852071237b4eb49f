// Reading the raw separator settings from the platform.
#include "core/separators.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include <cstdint>
#include <string_view>

namespace resonaut {

#ifdef _WIN32

namespace {

std::optional<std::u16string> QueryLocaleItem(LCTYPE item)
{
    wchar_t buffer[4] = {};
    const int n = GetLocaleInfoW(GetThreadLocale(), item, buffer, 4);
    if (n <= 0)
        return std::nullopt;
    return std::u16string(reinterpret_cast<const char16_t *>(buffer),
                          static_cast<std::size_t>(n - 1));
}

}  // namespace

RawSeparators ReadPlatformSeparators()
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

#else

namespace {

// UTF-8 to UTF-16 units; nullopt for a malformed sequence.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (cont & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

}  // namespace

RawSeparators ReadPlatformSeparators()
{
    // The user's numeric locale as the C library resolves it from LC_ALL,
    // LC_NUMERIC and LANG, without touching the process's own (C) locale.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr))
        return {};
    RawSeparators raw{Utf8ToUtf16(nl_langinfo_l(RADIXCHAR, numeric)),
                      Utf8ToUtf16(nl_langinfo_l(THOUSEP, numeric))};
    freelocale(numeric);
    return raw;
}

#endif

}  // namespace resonaut
