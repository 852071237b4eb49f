/*
 * Fills the ground first, then draws the elements in list order, so a later one covers an earlier
 * one where they overlap. PaintDrawing sets the ink pen and the font once, and Draw relies on both
 * being in place. Kinds that need antialiasing set it between save and restore, so the lines and
 * boxes after them keep the painter's own hints. The pen and font stay changed on the caller's
 * painter.
 */
#include "qt/drawing_painter.h"

#include "qt/colors.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace resonaut::qt {

namespace {

// Pen positions on pixel centres keep one-pixel lines sharp at every density.
QPointF At(const DrawPoint &point) { return {point.x + 0.5, point.y + 0.5}; }

void Draw(QPainter &p, const DrawElement &e, const QColor &ink)
{
    using Kind = DrawElement::Kind;
    switch (e.kind) {
    case Kind::Line: p.drawLine(At(e.a), At(e.b)); break;
    // At scale 1, corners (2, 3) and (10, 8) give an outline over pixel columns 2 to 10, both
    // included.
    case Kind::Rectangle: p.drawRect(QRectF(At(e.a), At(e.b))); break;
    case Kind::Circle:
    case Kind::Disc: {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // The pen strokes both kinds, so a disc with r = 3 reaches 3.5 from its centre.
        p.setBrush(e.kind == Kind::Disc ? QBrush(ink) : QBrush());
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
        // Filled without the pen, so the head isn't widened by half a stroke.
        p.fillPath(head, ink);
        p.restore();
        break;
    }
    case Kind::Curve: {
        QPainterPath curve;
        for (std::size_t i = 0; i < e.path.size(); ++i) {
            const QPointF point(e.path[i].x + 0.5, e.path[i].y + 0.5);
            i == 0 ? curve.moveTo(point) : curve.lineTo(point);
        }
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPath(curve);
        p.restore();
        break;
    }
    case Kind::Dashes: {
        // Drawn as the short lines they are: a dashed pen's stroker costs
        // more than the whole rest of a picture.
        std::vector<QLineF> dashes;
        for (const DrawSegment &dash : e.dashes)
            dashes.push_back(QLineF(At(dash.from), At(dash.to)));
        p.drawLines(dashes.data(), static_cast<int>(dashes.size()));
        break;
    }
    case Kind::Text:
        // No half-pixel shift here: the box only places the text and no pen follows its edges.
        p.drawText(QRectF(QPointF(e.a.x, e.a.y), QPointF(e.b.x, e.b.y)),
                   e.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter), QString::fromStdString(e.text));
        break;
    }
}

}  // namespace

void PaintDrawing(QPainter &p, const Drawing &drawing, const QFont &face)
{
    p.fillRect(QRect(0, 0, drawing.width, drawing.height), ToQColor(drawing.ground));
    const QColor ink = ToQColor(drawing.ink);
    p.setPen(QPen(ink, 1.0));
    QFont font = face;
    font.setPixelSize(drawing.textPixelSize);
    p.setFont(font);
    for (const DrawElement &element : drawing.elements)
        Draw(p, element, ink);
}

}  // namespace resonaut::qt
