// The double conversions by {fmt} and fast_float, for a standard library
// without floating-point to_chars and from_chars. Header-only, so that a
// native test can set them beside the standard library's.
#pragma once

#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <charconv>
#include <cstddef>
#include <system_error>

namespace resonaut::float_text_libraries {

// {fmt}'s precision formats round the exact value ties to even, as to_chars does.
inline char *ScientificText(char *first, char *last, double value, int precision)
{
    return fmt::format_to_n(first, static_cast<std::size_t>(last - first), "{:.{}e}", value, precision).out;
}

inline char *FixedText(char *first, char *last, double value, int decimals)
{
    return fmt::format_to_n(first, static_cast<std::size_t>(last - first), "{:.{}f}", value, decimals).out;
}

inline std::from_chars_result ReadDouble(const char *first, const char *last, double &value)
{
    const fast_float::from_chars_result result = fast_float::from_chars(first, last, value);
    return {result.ptr, result.ec};
}

}  // namespace resonaut::float_text_libraries
