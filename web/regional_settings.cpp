/*
 * Finds the separators by formatting a sample number with Intl and taking the decimal and group
 * parts out of the result, as UTF-16 code units.
 */
#include "web/regional_settings.h"

#include <emscripten/val.h>

namespace resonaut::web {
namespace {

using emscripten::val;

std::u16string Units(const val &text)
{
    std::u16string units;
    const int length = text["length"].as<int>();
    for (int i = 0; i < length; ++i)
        units.push_back(static_cast<char16_t>(text.call<int>("charCodeAt", i)));
    return units;
}

}  // namespace

RawSeparators ReadRegionalSeparators()
{
    RawSeparators raw;
    const val navigator = val::global("navigator");
    const val intl = val::global("Intl");
    if (navigator.isUndefined() || intl.isUndefined())
        return raw;
    const val format = intl["NumberFormat"].new_(navigator["language"]);
    // The sample needs a fraction to show a decimal sign, and five digits before it because some
    // languages leave four ungrouped: English gives 12,345.6, so "," and ".".
    const val parts = format.call<val>("formatToParts", 12345.6);
    const int count = parts["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val part = parts[i];
        const std::string type = part["type"].as<std::string>();
        if (type == "decimal")
            raw.decimal = Units(part["value"]);
        else if (type == "group")
            raw.thousands = Units(part["value"]);
    }
    return raw;
}

}  // namespace resonaut::web
