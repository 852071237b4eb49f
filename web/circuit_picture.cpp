#include "web/circuit_picture.h"

#include "core/window/circuit_drawing.h"
#include "web/drawing_painter.h"

namespace resonaut::web {

val CreateCircuitPicture(CircuitType circuit)
{
    val picture = Create("div", "control picture");
    SetAttribute(picture, "role", "img");
    val drawing = PaintDrawing(CircuitDrawing(circuit));
    Append(picture, drawing);
    return picture;
}

}  // namespace resonaut::web
