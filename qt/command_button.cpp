/*
 * Turns plain Return and Enter presses into clicks.
 */
#include "qt/command_button.h"

#include <QKeyEvent>

namespace resonaut::qt {

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is let through; Ctrl+Return goes on
    // to QPushButton.
    if (returnKey && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace resonaut::qt
