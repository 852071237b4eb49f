/*
 * Forwards three number conversions to the libraries' versions or to <charconv>, as
 * RESONAUT_FLOAT_TEXT_BY_LIBRARIES decides at compile time, so callers use the same names in both
 * builds. The renderings get no terminating null: the returned pointer is the only mark of their
 * end.
 */
#include "core/float_text.h"

#if RESONAUT_FLOAT_TEXT_BY_LIBRARIES
#include "core/float_text_libraries.h"
#endif

namespace resonaut {

#if RESONAUT_FLOAT_TEXT_BY_LIBRARIES

char *ScientificText(char *first, char *last, double value, int precision)
{
    return float_text_libraries::ScientificText(first, last, value, precision);
}

char *FixedText(char *first, char *last, double value, int decimals)
{
    return float_text_libraries::FixedText(first, last, value, decimals);
}

std::from_chars_result ReadDouble(const char *first, const char *last, double &value)
{
    return float_text_libraries::ReadDouble(first, last, value);
}

#else

char *ScientificText(char *first, char *last, double value, int precision)
{
    // A buffer too small makes to_chars return last, so the caller must leave enough room.
    return std::to_chars(first, last, value, std::chars_format::scientific, precision).ptr;
}

char *FixedText(char *first, char *last, double value, int decimals)
{
    // With two decimals the exact tie 0.125 becomes "0.12".
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals).ptr;
}

std::from_chars_result ReadDouble(const char *first, const char *last, double &value)
{
    return std::from_chars(first, last, value);
}

#endif

}  // namespace resonaut
