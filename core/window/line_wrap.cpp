/*
 * Breaks UTF-8 text into lines by decoding it into characters, joining these into pieces that stay
 * whole, then filling each line with as many pieces as fit. Columns and WrappedLines measure
 * alike: two columns for a character that Wide accepts, one for any other.
 */
#include "core/window/line_wrap.h"

namespace resonaut {
namespace {

// One character of a UTF-8 text: its bytes and its code point.
struct Character {
    // A view into the text given to CharactersOf, which must outlive it.
    std::string_view bytes;
    char32_t code;
};

std::vector<Character> CharactersOf(std::string_view text)
{
    std::vector<Character> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and the shifted mask below keeps its payload bits: E3 80
        // 81 has length 3 and mask 0x0F, and decodes to 0x3001. A stray continuation byte counts
        // as one character.
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        // A sequence cut off by the text's end stops here, and substr shortens its bytes likewise.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        out.push_back({text.substr(i, length), code});
        i += length;
    }
    return out;
}

bool Wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Marks that never begin a line, and those that never end one.
bool OpensNoLine(char32_t c)
{
    return std::u32string_view(U"、。，．：；！？）」』】〕ー・ぁぃぅぇぉっゃゅょァィゥェォッャュョ").find(c) !=
           std::u32string_view::npos;
}
bool EndsNoLine(char32_t c) { return std::u32string_view(U"（「『【〔").find(c) != std::u32string_view::npos; }

}  // namespace

std::size_t Columns(std::string_view text)
{
    std::size_t columns = 0;
    for (const Character &c : CharactersOf(text))
        columns += Wide(c.code) ? 2 : 1;
    return columns;
}

std::vector<std::string> WrappedLines(std::string_view text, std::size_t width)
{
    // The pieces no line breaks inside, each with whether a space stood before it.
    struct Piece {
        std::string text;
        std::size_t columns = 0;
        bool spaceBefore = false;
    };
    std::vector<Piece> pieces;
    bool space = false;
    char32_t previous = 0;
    for (const Character &c : CharactersOf(text)) {
        // A run of spaces only sets the flag, so it becomes one gap, and spaces at either end of
        // the text vanish.
        if (c.code == U' ') {
            space = true;
            continue;
        }
        const bool between = !pieces.empty() && !space && (Wide(c.code) || Wide(previous)) && !OpensNoLine(c.code) &&
                             !EndsNoLine(previous);
        if (pieces.empty() || space || between)
            pieces.push_back({"", 0, space && !pieces.empty()});
        pieces.back().text += c.bytes;
        pieces.back().columns += Wide(c.code) ? 2 : 1;
        previous = c.code;
        space = false;
    }
    std::vector<std::string> lines;
    std::string line;
    std::size_t columns = 0;
    for (const Piece &piece : pieces) {
        const std::size_t gap = piece.spaceBefore ? 1 : 0;
        // The gap counts towards the width: "ab cde" at width 5 needs 2 + 1 + 3 = 6, so "cde"
        // begins a new line. An empty line takes its piece unchecked, so an overlong piece adds no
        // empty line before it.
        if (!line.empty() && columns + gap + piece.columns > width) {
            lines.push_back(line);
            line.clear();
            columns = 0;
        }
        if (!line.empty() && piece.spaceBefore) {
            line += ' ';
            ++columns;
        }
        line += piece.text;
        columns += piece.columns;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace resonaut
