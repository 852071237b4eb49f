/*
 * Opens a popup beside its control and closes it once the pointer has left both. showBeside
 * records the anchor and the pin; afterwards hideUnlessPointed, also run when the pointer leaves
 * the popup, asks for a verdict that keeps it, closes it or starts the grace timer, whose timeout
 * asks again. Anchor, popup and pointer are all compared in global coordinates.
 */
#include "qt/hover_popup.h"

#include "core/window/window_description.h"

#include <QCursor>
#include <QScreen>

namespace resonaut::qt {

namespace {

ScreenBox BoxOf(const QRect &rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

}  // namespace

QPoint PlaceBeside(const QWidget &anchor, QSize size, PopupSides sides)
{
    const QRect box(anchor.mapToGlobal(QPoint(0, 0)), anchor.size());
    const QScreen *screen = anchor.screen();
    // Without a screen, room is made up from the popup's size: 100 by 50 gives 400 by 200 from the
    // anchor's top-left corner.
    const QRect room = screen ? screen->availableGeometry() : QRect(box.topLeft(), size * 4);
    const ScreenPoint at = PopupPlace(BoxOf(box), BoxOf(room), {size.width(), size.height()}, sides, kPopups.gap);
    return {at.x, at.y};
}

HoverPopup::HoverPopup(QWidget *window, const QString &name) : QWidget(window, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(name);
    setWindowTitle(name);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    grace_.setSingleShot(true);
    grace_.setInterval(kPopups.graceMilliseconds);
    connect(&grace_, &QTimer::timeout, this, &HoverPopup::HideIfUnpointed);
}

void HoverPopup::showBeside(const QWidget *anchor, PopupSides sides, bool pinned)
{
    anchor_ = anchor;
    pinned_ = pinned;
    // A grace period still running from an earlier showing could close this one, even when it is
    // pinned.
    grace_.stop();
    move(PlaceBeside(*anchor, size(), sides));
    show();
    raise();
}

void HoverPopup::hideUnlessPointed()
{
    if (isVisible() && !pinned_)
        HideIfUnpointed();
}

void HoverPopup::HideIfUnpointed()
{
    const QPoint pointer = QCursor::pos();
    // The guarded pointer is null once the anchor is destroyed; an empty box, reported as not
    // visible, then takes its place.
    const QRect anchor = anchor_ ? QRect(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size()) : QRect();
    switch (PopupPointerVerdict({pointer.x(), pointer.y()}, BoxOf(anchor), anchor_ && anchor_->isVisible(),
                                BoxOf(geometry()), kPopups.slack)) {
    case PointerVerdict::Stay: break;
    // The timer is single-shot, so each further look has to arm it anew.
    case PointerVerdict::LookAgain: grace_.start(); break;
    case PointerVerdict::Close: hide(); break;
    }
}

void HoverPopup::leaveEvent(QEvent *event)
{
    hideUnlessPointed();
    QWidget::leaveEvent(event);
}

}  // namespace resonaut::qt
