/*
 * Keeps the latest timing reading and shows it as a drawing in a hover popup. A reading set while
 * the popup is hidden is only stored and gets drawn when showBeside opens it. Redraw dereferences
 * the reading, so its callers check first that there is one.
 */
#include "qt/timing_popup.h"

#include "core/number_text.h"
#include "core/translation.h"
#include "qt/drawing_painter.h"

#include <QPainter>

namespace resonaut::qt {

TimingPopup::TimingPopup(QWidget *window) : HoverPopup(window, QStringLiteral("TimingPopup"))
{
    setWindowTitle(QString::fromUtf8(Translate("Circuit timing")));
    setAccessibleName(windowTitle());
}

void TimingPopup::setTiming(const std::optional<TimingReading> &timing)
{
    timing_ = timing;
    if (isVisible() && !timing_)
        hide();
    else if (isVisible())
        Redraw();
}

void TimingPopup::Redraw()
{
    drawing_ = TimingDrawing(*timing_, DecimalSeparator());
    setFixedSize(drawing_.width, drawing_.height);
    setAccessibleDescription(QString::fromStdString(TimingInWords(*timing_, DecimalSeparator())));
    update();
}

void TimingPopup::showBeside(const QWidget *anchor, bool pinned)
{
    if (!timing_)
        return;
    // Comes before the placing, because it fixes the size the place is worked out from.
    Redraw();
    HoverPopup::showBeside(anchor, PopupSides::RightFirst, pinned);
}

void TimingPopup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintDrawing(p, drawing_, font());
}

}  // namespace resonaut::qt
