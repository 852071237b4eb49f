#pragma once
// How one raw regional separator setting becomes the one 8-bit character the
// number text works with. Shared by every platform's reading of the settings.

#include <optional>
#include <string>
#include <string_view>

namespace resonaut {

// `raw` is the setting as the platform holds it, in UTF-16 units without a
// terminator; nullopt when the query failed. A setting longer than three units
// does not fit the four-unit query buffer and counts as a failure.
char SelectSeparator(std::optional<std::u16string_view> raw, char fallback);

// The platform's raw settings; nullopt where the query failed.
struct RawSeparators {
    std::optional<std::u16string> decimal;
    std::optional<std::u16string> thousands;
};

// How the platform's settings are read. The core reads no platform itself:
// each front end registers its platform's reading once at start, before the
// first LoadNumberSettings, and LoadNumberSettings then selects from what it
// reads. Until one is registered (or after nullptr), the reading fails and
// the separators are the defaults, '.' and ','. Used only from the GUI
// thread, like the separators themselves.
using SeparatorReading = RawSeparators (*)();
void SetSeparatorReading(SeparatorReading reading);

}  // namespace resonaut
