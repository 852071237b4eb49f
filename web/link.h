#pragma once
// The link line: a real link to the website, opened in a new tab by a click,
// Return, and Space as on the desktop.

#include "web/dom.h"

namespace resonaut::web {

val CreateLink(const std::string &caption);
// Space opens it too; Return is the browser's own.
bool LinkKeyDown(const KeyPress &key);

}  // namespace resonaut::web
