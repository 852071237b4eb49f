#include "qt/circuit_picture.h"

#include "core/circuit_drawing.h"
#include "qt/drawing_painter.h"

#include <QPainter>

CircuitPicture::CircuitPicture(QWidget *parent) : QWidget(parent) {}

void CircuitPicture::setCircuit(resonaut::CircuitType circuit)
{
    circuit_ = circuit;
    update();
}

QSize CircuitPicture::pictureSize() const
{
    const resonaut::Drawing &drawing = resonaut::CircuitDrawing(circuit_);
    return {drawing.width, drawing.height};
}

void CircuitPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintDrawing(p, resonaut::CircuitDrawing(circuit_), font());
}
