#include "web/circuit_picture.h"

#include "core/window/circuit_drawing.h"
#include "web/drawing_painter.h"
#include "web/guard.h"
#include "web/timing_popup.h"

namespace resonaut::web {

val CreateCircuitPicture(CircuitType circuit)
{
    val picture = Create("div", "control picture");
    SetAttribute(picture, "role", "img");
    val drawing = PaintDrawing(CircuitDrawing(circuit));
    Append(picture, drawing);
    return picture;
}

CircuitPicture::CircuitPicture(val element, TimingPopup &timing) : element_(std::move(element)), timing_(timing) {}

// The mouse rests to open the timing, as a tooltip opens; a finger taps it
// open and shut.
void CircuitPicture::PointerEvent(const std::string &type, val event)
{
    // A press takes no focus: the picture is reached by Tab alone, and a
    // click on it does nothing.
    if (type == "mousedown") {
        event.call<void>("preventDefault");
        return;
    }
    const bool mouse = event["pointerType"].as<std::string>() == "mouse";
    if (type == "pointerenter" && mouse) {
        rest_.Start(kRestMilliseconds, [this] { RunGuarded([this] { timing_.ShowBeside(element_, false); }); });
    } else if (type == "pointerleave") {
        rest_.Stop();
        timing_.HideUnlessPointed();
    } else if (type == "pointerup" && !mouse) {
        if (timing_.Shown())
            timing_.Hide();
        else
            timing_.ShowBeside(element_, true);
    }
}

}  // namespace resonaut::web
