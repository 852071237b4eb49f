/*
 * Reads the decimal and thousands separators of the user's numeric locale and converts them from
 * UTF-8 to UTF-16. Each is converted on its own, so a malformed one becomes nullopt without losing
 * the other, while an empty one stays an empty string.
 */
#include "qt/regional_settings.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <string_view>

namespace resonaut::qt {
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
        // Refuses a sequence cut off by the end of the text: a lead byte at 0 with two more to
        // come needs a size of at least 3.
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: E2 80 AF gives 0x2, then 0x80, then 0x202F.
            cp = (cp << 6) | (cont & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (cp >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed: 0x1F600 leaves 0xF600, which gives 0xD83D
            // and 0xDE00.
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

RawSeparators ReadRegionalSeparators()
{
    // The user's numeric locale as the C library resolves it from LC_ALL,
    // LC_NUMERIC and LANG, without touching the process's own (C) locale.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr))
        return {};
    RawSeparators raw{Utf8ToUtf16(nl_langinfo_l(RADIXCHAR, numeric)), Utf8ToUtf16(nl_langinfo_l(THOUSEP, numeric))};
    // Freed only after both strings are converted, as they may belong to the locale; raw holds its
    // own copies.
    freelocale(numeric);
    return raw;
}

}  // namespace resonaut::qt
