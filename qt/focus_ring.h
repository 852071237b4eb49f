#pragma once
// The ring around whichever control has the focus, drawn by the window on
// its own ground in one colour under any style, while the window is active:
// it moves by repainting where it was and where it goes.

#include "core/window/window_description.h"

#include <QRegion>

#include <functional>

class QPainter;
class QWidget;

namespace resonaut::qt {

class FocusRing {
public:
    using WidgetOf = std::function<QWidget *(WindowControl)>;
    FocusRing(QWidget &window, WidgetOf widgetOf) : window_(window), widgetOf_(std::move(widgetOf)) {}

    // The focus or the window's activation changed.
    void follow();
    void paint(QPainter &painter) const;

private:
    const ControlDescription *FocusedControl() const;
    QRegion Bands() const;

    QWidget &window_;
    WidgetOf widgetOf_;
    QRegion bands_;  // where the ring is drawn now
};

}  // namespace resonaut::qt
