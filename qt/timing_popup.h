#pragma once
// The circuit's timing drawn in a popup beside the circuit picture, as a
// tooltip opens beside what it explains: the output and the timing node over
// two periods, with the figures, from the core's timing picture. It takes no
// focus and follows the fields while it is open. It stays while the pointer
// is on the picture or on the popup itself, so that it can be read at one's
// own pace, and where the screen has no room beside the picture it may lie
// over it.

#include "core/window/circuit_drawing.h"
#include "core/circuit_timing.h"
#include "core/window/timing_picture.h"

#include "qt/hover_popup.h"

#include <optional>

namespace resonaut::qt {

class TimingPopup : public HoverPopup {
    Q_OBJECT

public:
    explicit TimingPopup(QWidget *window);

    // What the circuit does now, redrawn at once while shown; none (every
    // field empty) closes it.
    void setTiming(const std::optional<TimingReading> &timing);
    // Opens beside `anchor`: to its right, else below, to its left or above
    // it, on the screen; not while there is no timing. Pinned, for the
    // keyboard, the pointer does not close it.
    void showBeside(const QWidget *anchor, bool pinned = false);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Redraw();

    std::optional<TimingReading> timing_;
    Drawing drawing_{0, 0, 0, {}};
};

}  // namespace resonaut::qt
