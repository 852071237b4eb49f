// Writes what the site's static files take from the window's description (its
// title and ground colour), as NAME=value lines, for the build to fill in the
// page's title and the manifest: the description stays their one source.
#include "core/window/window_description.h"

#include <cstdio>
#include <string>

namespace {

// "#rrggbb" of a colour given with red in the low byte.
std::string CssColor(resonaut::TColor color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(color & 0xFFu),
                  static_cast<unsigned>((color >> 8) & 0xFFu), static_cast<unsigned>((color >> 16) & 0xFFu));
    return text;
}

}  // namespace

int main() {
    const auto &window = resonaut::kMainWindow;
    std::printf("TITLE=%.*s\n", static_cast<int>(window.title.size()), window.title.data());
    std::printf("BACKGROUND_COLOR=%s\n", CssColor(window.backgroundColor).c_str());
    return 0;
}
