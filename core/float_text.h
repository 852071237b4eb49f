// The double conversions the number text is built on, exact to the last bit:
// renderings rounded ties to even on the exact binary value, and reading to
// the nearest double. The standard library's where it has them; where it
// lacks them (libc++ 13 of the WebAssembly build), {fmt} renders and
// fast_float reads. The build chooses and says which.
#pragma once

#include <charconv>

namespace resonaut {

// `value` as d.ddd...e[+-]dd with `precision` digits after the point, into
// [first, last); returns the end of the text.
char *ScientificText(char *first, char *last, double value, int precision);

// `value` in full with `decimals` digits after the point, into [first, last);
// returns the end of the text.
char *FixedText(char *first, char *last, double value, int decimals);

// The decimal text [first, last) as the nearest double, as std::from_chars
// reads it; beyond the doubles either the standard library's
// result_out_of_range or infinity or zero.
std::from_chars_result ReadDouble(const char *first, const char *last, double &value);

}  // namespace resonaut
