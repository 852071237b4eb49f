/*
 * A left release inside the label emits clicked(); one dragged outside it, which the label still
 * receives, does not.
 */
#include "qt/clickable_label.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent, Kind kind) : QLabel(parent), kind_(kind)
{
    if (kind == Kind::Link)
        setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
