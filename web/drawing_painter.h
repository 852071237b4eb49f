#pragma once
// A drawing description of the core's painted as an SVG element: its ground,
// and its elements in its ink, in its own pixels as the view box, so that it
// is as large in CSS pixels as the desktop picture at 100 % and stays sharp
// at any zoom.

#include "core/window/circuit_drawing.h"

#include <emscripten/val.h>

namespace resonaut::web {

// A new <svg> element showing `drawing`, hidden from assistive tools: the
// element that holds it carries the picture's role and words.
emscripten::val PaintDrawing(const Drawing &drawing);

// Paints `drawing` again into `svg`, one PaintDrawing made, in place of what
// it showed: the timing popup redraws as the fields change.
void RepaintDrawing(emscripten::val svg, const Drawing &drawing);

}  // namespace resonaut::web
