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
RawSeparators ReadPlatformSeparators();

}  // namespace resonaut
