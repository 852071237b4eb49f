#include "qt/type_button.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

TypeButton::TypeButton(const QString &caption, QColor captionColor, QWidget *parent)
    : QRadioButton(caption, parent), captionColor_(captionColor)
{
}

// What the style's radio button is made of, drawn part by part: the indicator
// with the style's palette, the caption with the window's colour in every
// text role, and the focus frame.
void TypeButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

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
