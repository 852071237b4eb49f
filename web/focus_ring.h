#pragma once
// The ring around the control that has the focus: its colour, thickness and
// gap given to the page's style, which draws it on keyboard focus.

#include <emscripten/val.h>

namespace resonaut::web {

void SetFocusRing(emscripten::val &calculator);

}  // namespace resonaut::web
