/*
 * Stops held input across the whole application, first at the grabs and then widget by widget,
 * with an event type registered at run time.
 */
#include "qt/cancel_mode.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace resonaut::qt {

QEvent::Type CancelModeEvent()
{
    // registerEventType() gives a new number at each call, so the static keeps sender and
    // receivers on the same one.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void CancelMode()
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget *grabber = QWidget::keyboardGrabber())
        grabber->releaseKeyboard();
    for (QWidget *widget : QApplication::allWidgets()) {
        // Let go without a click: the release that would click never comes.
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isDown())
            button->setDown(false);
        QEvent cancel(CancelModeEvent());
        QApplication::sendEvent(widget, &cancel);
    }
}

}  // namespace resonaut::qt
