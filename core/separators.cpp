#include "core/separators.h"

#include <algorithm>
#include <array>

namespace resonaut {
namespace {

// The four-unit query buffer holds at most three units and the terminator.
constexpr std::size_t kMaxUnits = 3;

bool IsSpaceUnit(char16_t unit)
{
    constexpr std::array<char16_t, 6> spaces{u'\u0020', u'\u00A0', u'\u2002', u'\u2003', u'\u2009', u'\u202F'};
    return std::find(spaces.begin(), spaces.end(), unit) != spaces.end();
}

char MapUnit(char16_t unit, char fallback)
{
    if (unit <= 0x7F)
        return static_cast<char>(unit);
    switch (unit) {
    case u'\u00A0':
    case u'\u2002':
    case u'\u2003':
    case u'\u2009':
    case u'\u202F': return ' ';
    case u'\u00B7': return '.';
    case u'\u02D9':
    case u'\u066C':
    case u'\u2396': return '\'';
    case u'\u066B': return ',';
    case u'\u2014': return '-';
    default: return fallback;
    }
}

}  // namespace

char SelectSeparator(std::optional<std::u16string_view> raw, char fallback)
{
    if (!raw || raw->empty() || raw->size() > kMaxUnits)
        return fallback;
    // Skip leading spaces, but never past the last unit: a setting of spaces
    // only gives its last unit.
    std::size_t i = 0;
    while (i + 1 < raw->size() && IsSpaceUnit((*raw)[i]))
        ++i;
    return MapUnit((*raw)[i], fallback);
}

}  // namespace resonaut
