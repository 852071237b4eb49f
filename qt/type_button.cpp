#include "qt/type_button.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace resonaut::qt {

TypeButton::TypeButton(const QString &caption, QColor captionColor, QWidget *parent)
    : QRadioButton(caption, parent), captionColor_(captionColor)
{
}

// The indicator as a ring in the caption's colour around the window's own
// ground, with a dot of that colour when checked, under every style: the
// styles fill it white, and on the dark grey a white disc reads as "on"
// whichever button it is, the checked one's ring around a dark dot as a hole.
void TypeButton::DrawIndicator(QPainter &painter, const QRect &box, bool checked) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(box.width(), box.height());
    const qreal pen = std::max<qreal>(1.5, side / 8);
    const QRectF circle(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side, side);
    painter.setPen(QPen(captionColor_, pen));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawEllipse(circle.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    if (checked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(captionColor_);
        painter.drawEllipse(circle.center(), side * 0.24, side * 0.24);
    }
    painter.restore();
}

// What the style's radio button is made of, drawn part by part: the
// indicator, the caption with the window's colour in every text role, and the
// focus frame.
void TypeButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton indicator = option;
    DrawIndicator(painter, style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this),
                  option.state & QStyle::State_On);

    QStyleOptionButton caption = option;
    caption.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        caption.palette.setColor(role, captionColor_);
    painter.drawControl(QStyle::CE_RadioButtonLabel, caption);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace resonaut::qt
