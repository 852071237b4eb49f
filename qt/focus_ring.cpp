#include "qt/focus_ring.h"

#include "qt/colors.h"
#include "qt/high_contrast.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace resonaut::qt {

void FocusRing::follow()
{
    const QRegion bands = Bands();
    if (bands != bands_) {
        window_.update(bands_ + bands);
        bands_ = bands;
    }
}

void FocusRing::paint(QPainter &painter) const
{
    const QColor color = HighContrastOn() ? SystemColorOf(HighContrastColorsOf(ContrastPart::FocusRing).ink)
                                          : ToQColor(kFocusRing.color);
    for (const QRect &band : bands_)
        painter.fillRect(band, color);
}

// The control that has the focus, as the description knows it: the focus
// may be on a part of it, such as the spin box's line edit.
const ControlDescription *FocusRing::FocusedControl() const
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->parentWidget() == &window_)
            for (const ControlDescription &c : WindowControls())
                if (widgetOf_(c.control) == w && TakesFocus(c.control))
                    return &c;
    return nullptr;
}

QRegion FocusRing::Bands() const
{
    QRegion ring;
    if (const ControlDescription *focused = FocusedControl(); focused && window_.isActiveWindow()) {
        const QRect g = widgetOf_(focused->control)->geometry();
        for (const Box &b : FocusRingBands(*focused, {g.x(), g.y(), g.width(), g.height()}, 1.0))
            ring += QRect(b.x, b.y, b.width, b.height);
    }
    return ring;
}

}  // namespace resonaut::qt
