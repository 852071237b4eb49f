#include "qt/circuit_picture.h"

#include "core/circuit_drawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Pen positions on pixel centres keep one-pixel lines sharp at every density.
QPointF At(const resonaut::DrawPoint &point) { return {point.x + 0.5, point.y + 0.5}; }

void Draw(QPainter &p, const resonaut::DrawElement &e)
{
    using Kind = resonaut::DrawElement::Kind;
    switch (e.kind) {
    case Kind::Line:
        p.drawLine(At(e.a), At(e.b));
        break;
    case Kind::Rectangle:
        p.drawRect(QRectF(At(e.a), At(e.b)));
        break;
    case Kind::Circle:
    case Kind::Disc: {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(e.kind == Kind::Disc ? QBrush(Qt::black) : QBrush());
        p.drawEllipse(At(e.a), e.r, e.r);
        p.restore();
        break;
    }
    case Kind::Triangle: {
        QPainterPath head;
        head.moveTo(At(e.a));
        head.lineTo(At(e.b));
        head.lineTo(At(e.c));
        head.closeSubpath();
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(head, Qt::black);
        p.restore();
        break;
    }
    case Kind::Text:
        p.drawText(QRectF(QPointF(e.a.x, e.a.y), QPointF(e.b.x, e.b.y)),
                   e.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter), QString::fromStdString(e.text));
        break;
    }
}

}  // namespace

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
    p.fillRect(QRect(QPoint(0, 0), pictureSize()), Qt::white);
    p.setPen(QPen(Qt::black, 1.0));
    const resonaut::Drawing &drawing = resonaut::CircuitDrawing(circuit_);
    QFont font = this->font();
    font.setPixelSize(drawing.textPixelSize);
    p.setFont(font);
    for (const resonaut::DrawElement &element : drawing.elements)
        Draw(p, element);
}

void CircuitPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
