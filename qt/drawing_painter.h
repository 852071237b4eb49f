#pragma once
// A drawing description of the core's painted with QPainter: its ground, and
// its elements in its ink, at the painter's scale, so that it stays sharp at
// any density.

#include "core/window/circuit_drawing.h"

class QFont;
class QPainter;

namespace resonaut::qt {

// Paints `drawing` with its top-left corner at the painter's origin, its
// labels in `face` at the drawing's own size.
void PaintDrawing(QPainter &painter, const Drawing &drawing, const QFont &face);

}  // namespace resonaut::qt
