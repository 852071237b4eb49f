#include "qt/link.h"

#include <QMouseEvent>

Link::Link(QWidget *parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void Link::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
