// ParseNumber on arbitrary bytes, under both separator pairs: it gives a
// value, or refuses with EConvertError naming the unchanged text; nothing else.
#include "core/error_kinds.h"
#include "core/number_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool comma = data[0] & 1;
    resonaut::SetNumberSettings(comma ? ',' : '.', comma ? ' ' : ',');
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    try {
        (void)resonaut::ParseNumber(text);
    } catch (const resonaut::EConvertError &e) {
        if (e.message() != "\"" + text + "\" is an invalid float")
            std::abort();
    }
    return 0;
}
