// A catalogue read from arbitrary bytes, as a broken or hostile .mo file
// would give it: reading never fails or reads outside the bytes, and what it
// yields for a text keeps that text's placeholders and is valid UTF-8, so
// that filling it in stays whole. The build's own catalogues seed it.
#include "core/translation.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const resonaut::Catalogue catalogue = resonaut::Catalogue::FromMessageFile(bytes);
    for (const std::string_view english : {"Type 1", "{0} is empty", "{0} with {1} gives {2} ({3})", "kΩ", ""}) {
        const std::string_view text = catalogue.Translate(english);
        if (resonaut::PlaceholdersOf(text) != resonaut::PlaceholdersOf(english) || !IsUtf8(text))
            std::abort();
        const std::string filled = resonaut::FillIn(text, {"a", "b", "c", "d"});
        if (filled.find("{0}") != std::string::npos)
            std::abort();
    }
    return 0;
}
