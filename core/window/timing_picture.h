#pragma once
// The circuit's timing as a picture, from the timing the fields give: a
// heading with the figures, the output and the node over one time axis of
// two periods, the threshold dashed, a line that says the shape is the ideal
// gate's, and the warnings; or, with no timing, what is missing.

#include "core/circuit_timing.h"
#include "core/window/circuit_drawing.h"

namespace resonaut {

Drawing TimingDrawing(const TimingReading &reading, char separator);

}  // namespace resonaut
