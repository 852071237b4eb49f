#pragma once
// A text broken into lines of a drawing, where each line is one text
// element: between words, and between the characters of Chinese and
// Japanese, which are written without spaces.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace resonaut {

// How many columns a UTF-8 text takes: one a character, two for a Chinese or
// Japanese one or a full-width form, which is about twice a Latin letter wide.
std::size_t Columns(std::string_view text);

// Lines of at most `width` columns (one word longer than that stands alone):
// broken at spaces, which go, and between two characters of which one is
// wide, never before a closing mark ("、", "。", "）", "」", a small kana) nor
// after an opening one ("（", "「").
std::vector<std::string> WrappedLines(std::string_view text, std::size_t width);

}  // namespace resonaut
