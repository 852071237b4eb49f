#include "ui/circuit_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kGateWidth = 24;
constexpr int kGateHeight = 24;
constexpr int kBubble = 3;  // radius of the output bubble

// Pen positions on pixel centres keep one-pixel lines sharp at every density.
QPointF At(double x, double y) { return {x + 0.5, y + 0.5}; }

void Line(QPainter &p, double x1, double y1, double x2, double y2)
{
    p.drawLine(At(x1, y1), At(x2, y2));
}

void Dot(QPainter &p, double x, double y)
{
    p.save();
    p.setBrush(Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(At(x, y), 2.0, 2.0);
    p.restore();
}

// A NAND gate wired as an inverter: both inputs joined on the left at
// (left - 8, midY), output wire leaving the bubble at (left + 30, midY).
void Gate(QPainter &p, int left, int midY)
{
    const int top = midY - kGateHeight / 2;
    p.drawRect(QRectF(At(left, top), QSizeF(kGateWidth, kGateHeight)));
    Line(p, left - 8, midY - 6, left, midY - 6);
    Line(p, left - 8, midY + 6, left, midY + 6);
    Line(p, left - 8, midY - 6, left - 8, midY + 6);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(At(left + kGateWidth + kBubble, midY), kBubble, kBubble);
    p.restore();
    p.drawText(QRectF(left, top, kGateWidth, kGateHeight), Qt::AlignCenter, "&");
}

// A capacitor in a horizontal wire at y, centred on x, labelled above.
void Capacitor(QPainter &p, int x1, int x2, int y, int centre, const QString &label)
{
    Line(p, x1, y, centre - 3, y);
    Line(p, centre + 3, y, x2, y);
    Line(p, centre - 3, y - 7, centre - 3, y + 7);
    Line(p, centre + 3, y - 7, centre + 3, y + 7);
    p.drawText(QRectF(centre - 20, y - 21, 40, 12), Qt::AlignCenter, label);
}

// A resistor in a horizontal wire at y, centred on x, labelled below.
void Resistor(QPainter &p, int x1, int x2, int y, int centre, const QString &label)
{
    Line(p, x1, y, centre - 14, y);
    Line(p, centre + 14, y, x2, y);
    p.drawRect(QRectF(At(centre - 14, y - 5), QSizeF(28, 10)));
    p.drawText(QRectF(centre - 20, y + 7, 40, 12), Qt::AlignCenter, label);
}

// The output arrow from (x1, y) to (x2, y), captioned "Выход" above it.
void OutputArrow(QPainter &p, int x1, int x2, int y)
{
    Line(p, x1, y, x2, y);
    QPainterPath head;
    head.moveTo(At(x2, y));
    head.lineTo(At(x2 - 6, y - 3));
    head.lineTo(At(x2 - 6, y + 3));
    head.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(head, Qt::black);
    p.restore();
    p.drawText(QRectF(x1 + 2, y - 16, x2 - x1, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Выход"));
}

// Three inverters in a chain; C1 from the input node to the node between the
// second and third gates, R1 from the input node to the third gate's output.
void DrawThreeGates(QPainter &p)
{
    const int y = 68, in = 12, mid = 118, out = 180;
    const int gates[] = {30, 82, 134};
    Line(p, in, y, gates[0] - 8, y);
    for (int k = 0; k < 3; ++k)
        Gate(p, gates[k], y);
    Line(p, gates[0] + 30, y, gates[1] - 8, y);
    Line(p, gates[1] + 30, y, gates[2] - 8, y);
    Line(p, in, 22, in, 108);
    Capacitor(p, in, mid, 22, 66, "C1");
    Line(p, mid, 22, mid, y);
    Resistor(p, in, out, 108, 97, "R1");
    Line(p, gates[2] + 30, y, out, y);
    Line(p, out, y, out, 108);
    OutputArrow(p, out, 226, y);
    Dot(p, in, y);
    Dot(p, mid, y);
    Dot(p, out, y);
}

// Two inverters in a chain; R1 from the input node to the node between the
// gates, C1 from the input node to the second gate's output.
void DrawTwoGates(QPainter &p)
{
    const int y = 65, in = 12, mid = 72, out = 150;
    const int gates[] = {30, 90};
    Line(p, in, y, gates[0] - 8, y);
    for (int gate : gates)
        Gate(p, gate, y);
    Line(p, gates[0] + 30, y, gates[1] - 8, y);
    Line(p, in, 20, in, 104);
    Capacitor(p, in, out, 20, 82, "C1");
    Line(p, out, 20, out, y);
    Resistor(p, in, mid, 104, 42, "R1");
    Line(p, mid, 104, mid, y);
    Line(p, gates[1] + 30, y, out, y);
    OutputArrow(p, out, 202, y);
    Dot(p, in, y);
    Dot(p, mid, y);
    Dot(p, out, y);
}

}  // namespace

CircuitPicture::CircuitPicture(QWidget *parent) : QWidget(parent) {}

void CircuitPicture::setCircuit(int circuit)
{
    circuit_ = circuit;
    update();
}

QSize CircuitPicture::pictureSize() const
{
    return circuit_ == 1 ? QSize(229, 136) : QSize(205, 130);
}

void CircuitPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(QRect(QPoint(0, 0), pictureSize()), Qt::white);
    p.setPen(QPen(Qt::black, 1.0));
    QFont font = this->font();
    font.setPixelSize(11);
    p.setFont(font);
    if (circuit_ == 1)
        DrawThreeGates(p);
    else
        DrawTwoGates(p);
}

void CircuitPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
