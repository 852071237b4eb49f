#include "qt/key_hint.h"

#include "core/window/window_description.h"
#include "qt/result_announcement.h"

#include <QToolTip>
#include <QWidget>

void KeyHint::show(QWidget *control, const QString &hint)
{
    if (hint.isEmpty()) {
        if (QToolTip::isVisible() && QToolTip::text() == shown_)
            QToolTip::hideText();
        return;
    }
    shown_ = hint;
    QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), hint, control, QRect(),
                       resonaut::kPopups.keyHintMilliseconds);
    announcer_.Announce(hint);
}
