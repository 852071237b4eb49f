#include "qt/timing_popup.h"

#include "core/number_text.h"
#include "core/popup_place.h"
#include "qt/drawing_painter.h"

#include <QCursor>
#include <QPainter>
#include <QPoint>
#include <QScreen>

TimingPopup::TimingPopup(QWidget *window) : QWidget(window, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TimingPopup"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Circuit timing"));
    setAccessibleName(windowTitle());
}

void TimingPopup::setTiming(const resonaut::TimingReading &timing)
{
    timing_ = timing;
    if (isVisible() && !timing_.anyText)
        hide();  // with every field empty, only the circuit shows
    else if (isVisible())
        Redraw();
}

void TimingPopup::Redraw()
{
    drawing_ = resonaut::TimingDrawing(timing_, resonaut::DecimalSeparator());
    setFixedSize(drawing_.width, drawing_.height);
    setAccessibleDescription(QString::fromStdString(resonaut::TimingInWords(timing_, resonaut::DecimalSeparator())));
    update();
}

void TimingPopup::showBeside(const QWidget *anchor)
{
    anchor_ = anchor;
    if (!timing_.anyText)
        return;  // with every field empty, only the circuit shows
    Redraw();
    const QRect box(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QScreen *screen = anchor->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(box.topLeft(), size() * 4);
    const resonaut::ScreenPoint at =
        resonaut::PopupPlace({box.left(), box.top(), box.width(), box.height()},
                             {room.left(), room.top(), room.width(), room.height()}, {width(), height()});
    move(at.x, at.y);
    show();
    raise();
}

void TimingPopup::hideUnlessPointed()
{
    const QPoint pointer = QCursor::pos();
    const bool onAnchor = anchor_ && anchor_->isVisible() &&
                          QRect(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size()).contains(pointer);
    if (!onAnchor && !geometry().contains(pointer))
        hide();
}

void TimingPopup::leaveEvent(QEvent *event)
{
    hideUnlessPointed();
    QWidget::leaveEvent(event);
}

void TimingPopup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintDrawing(p, drawing_, font());
}
