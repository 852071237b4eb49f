#pragma once
// The circuit's timing drawn in a popup beside the circuit picture, as a
// tooltip opens beside what it explains: the output and the timing node over
// two periods, with the figures, from the core's timing picture. It takes no
// focus and follows the fields while it is open.

#include "core/circuit_drawing.h"
#include "core/circuit_timing.h"

#include <QWidget>

class TimingPopup : public QWidget {
    Q_OBJECT

public:
    explicit TimingPopup(QWidget *window);

    // What the circuit does now; redrawn at once while shown.
    void setTiming(const resonaut::TimingReading &timing);
    // Opens beside `anchor` (to its right, else to its left), on the screen.
    void showBeside(const QWidget *anchor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Redraw();

    resonaut::TimingReading timing_;
    resonaut::Drawing drawing_{0, 0, 0, {}};
};
