/*
 * Turns a left-button release, or Return or Space pressed without modifiers, into clicked(), and
 * passes other keys to the label.
 */
#include "qt/link.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace resonaut::qt {

Link::Link(QWidget *parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void Link::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the label and released outside it does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void Link::keyPressEvent(QKeyEvent *event)
{
    if (!event->modifiers() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace resonaut::qt
