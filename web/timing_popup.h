#pragma once
// The circuit's timing, drawn beside the picture the pointer rests on or a
// tap opened; its chart scrolls inside its own box on a narrow screen.

#include "core/circuit_timing.h"
#include "web/hover_popup.h"

#include <optional>

namespace resonaut::web {

class TimingPopup : public HoverPopup {
public:
    explicit TimingPopup(val &calculator);
    // Nothing while every field is empty: then the timing closes and does
    // not open.
    void SetTiming(const std::optional<TimingReading> &timing);
    void ShowBeside(val picture, bool pinned);

private:
    void Redraw();

    std::optional<TimingReading> timing_;
    val svg_ = val::null();
};

}  // namespace resonaut::web
