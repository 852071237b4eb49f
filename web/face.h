#pragma once
// The window's face as the page's style names it: the description's, then a
// near one where it is missing.

#include <string>

namespace resonaut::web {

// The CSS font family list.
std::string WindowFamily();

}  // namespace resonaut::web
