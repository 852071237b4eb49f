#pragma once
// What screen readers read of the page's controls, as of the desktop's: the
// name, and the description held by an element of its own that the control
// points to (aria-describedby), so that the browser reads it as text.

#include <emscripten/val.h>

#include <string>

namespace resonaut::web {

void SetAccessibleName(emscripten::val &element, const std::string &name);
// An empty description takes the control's away.
void SetAccessibleDescription(emscripten::val &element, const std::string &description);

}  // namespace resonaut::web
