#pragma once
// Text written into a page's markup.

#include <string>
#include <string_view>

namespace resonaut {

// The text for HTML, as an element's text or an attribute's value in double
// quotes: "&", "<", ">" and '"' become "&amp;", "&lt;", "&gt;" and "&quot;",
// every other byte stays, so that a caption or a catalogue's sentence is
// never read as markup.
std::string EscapeHtml(std::string_view text);

}  // namespace resonaut
