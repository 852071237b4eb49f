#pragma once
// A circuit picture drawn as SVG from the core's drawing description, with
// the picture's role and words for screen readers; the pointer resting on
// it, or a tap, opens the circuit's timing beside it.

#include "core/oscillator.h"
#include "web/dom.h"

#include <string>

namespace resonaut::web {

class TimingPopup;

val CreateCircuitPicture(CircuitType circuit);

// The timing of the circuit a picture element shows, under the pointer.
class CircuitPicture {
public:
    CircuitPicture(val element, TimingPopup &timing);
    CircuitPicture(const CircuitPicture &) = delete;
    CircuitPicture &operator=(const CircuitPicture &) = delete;

    // A pointer event from the page's dispatcher that came to the picture.
    void PointerEvent(const std::string &type, val event);

private:
    val element_;
    TimingPopup &timing_;
    Timer rest_;
};

}  // namespace resonaut::web
