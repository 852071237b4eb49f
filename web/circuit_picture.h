#pragma once
// A circuit picture drawn as SVG from the core's drawing description, with
// the picture's role and words for screen readers.

#include "core/oscillator.h"
#include "web/dom.h"

namespace resonaut::web {

val CreateCircuitPicture(CircuitType circuit);

}  // namespace resonaut::web
