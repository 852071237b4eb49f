/*
 * Escapes in a single pass over the bytes, so the ampersands it writes are not escaped again and
 * multibyte UTF-8 characters stay whole.
 */
#include "core/window/markup_text.h"

namespace resonaut {

std::string EscapeHtml(std::string_view text)
{
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        default: html += c;
        }
    }
    return html;
}

}  // namespace resonaut
