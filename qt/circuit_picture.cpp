/*
 * Shows the drawing that belongs to circuit_ and turns hover events into signals. Size and
 * painting both look the drawing up when asked, so they follow setCircuit().
 */
#include "qt/circuit_picture.h"

#include "core/window/circuit_drawing.h"
#include "qt/drawing_painter.h"

#include <QEvent>
#include <QPainter>

namespace resonaut::qt {

CircuitPicture::CircuitPicture(QWidget *parent) : QWidget(parent) {}

void CircuitPicture::setCircuit(CircuitType circuit)
{
    circuit_ = circuit;
    update();
}

QSize CircuitPicture::pictureSize() const
{
    const Drawing &drawing = CircuitDrawing(circuit_);
    return {drawing.width, drawing.height};
}

// The toolkit's tooltip event comes when the pointer has rested for the
// desktop's tooltip delay.
bool CircuitPicture::event(QEvent *event)
{
    // Returning true ends the handling here, so QWidget does not act on the tooltip request.
    if (event->type() == QEvent::ToolTip) {
        emit pointerRested();
        return true;
    }
    // Hiding counts as leaving, and either event still goes on to QWidget.
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
        emit pointerLeft();
    return QWidget::event(event);
}

void CircuitPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintDrawing(p, CircuitDrawing(circuit_), font());
}

}  // namespace resonaut::qt
