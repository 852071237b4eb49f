#include "qt/focus_announcement.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace resonaut::qt {

namespace {

// The widget whose focus was told ahead, until the toolkit's own telling is
// dropped or the focus-in is over.
QPointer<QWidget> gAnnouncedAhead;

void StopDropping()
{
    gAnnouncedAhead = nullptr;
    QAccessible::installUpdateHandler(nullptr);
}

// Passes every event on as the toolkit would, but the repeated focus.
void DropRepeatedFocus(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus && gAnnouncedAhead && event->object() == gAnnouncedAhead.data()) {
        StopDropping();
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    if (gAnnouncedAhead)
        QAccessible::installUpdateHandler(&DropRepeatedFocus);
}

}  // namespace

void AnnounceFocusAhead(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    gAnnouncedAhead = widget;
    QAccessible::installUpdateHandler(&DropRepeatedFocus);
    // The toolkit tells the focus within the same call that gives it; a
    // focus-in without that telling must not keep a later one from readers.
    QTimer::singleShot(0, &StopDropping);
}

}  // namespace resonaut::qt
