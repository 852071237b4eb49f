#include "qt/hover_popup.h"

#include <QCursor>
#include <QScreen>

namespace {
constexpr int kGraceMilliseconds = 300;  // to cross from the control onto the popup
constexpr int kGap = 2;
constexpr int kCrossing = 10;  // around the popup: the pointer on its way onto it
}  // namespace

HoverPopup::HoverPopup(QWidget *window, const QString &name) : QWidget(window, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(name);
    setWindowTitle(name);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    grace_.setSingleShot(true);
    grace_.setInterval(kGraceMilliseconds);
    connect(&grace_, &QTimer::timeout, this, &HoverPopup::HideIfUnpointed);
}

void HoverPopup::showBeside(const QWidget *anchor, resonaut::PopupSides sides, bool pinned)
{
    anchor_ = anchor;
    pinned_ = pinned;
    grace_.stop();
    const QRect box(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QScreen *screen = anchor->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(box.topLeft(), size() * 4);
    const resonaut::ScreenPoint at =
        resonaut::PopupPlace({box.left(), box.top(), box.width(), box.height()},
                             {room.left(), room.top(), room.width(), room.height()}, {width(), height()}, sides, kGap);
    move(at.x, at.y);
    show();
    raise();
}

void HoverPopup::hideUnlessPointed()
{
    if (isVisible() && !pinned_)
        HideIfUnpointed();
}

// On the control or the popup, it stays; near the popup, on the way across
// the gap, it looks again shortly; elsewhere it closes at once, so that a
// click beside it never lands on it.
void HoverPopup::HideIfUnpointed()
{
    const QPoint pointer = QCursor::pos();
    const bool onAnchor = anchor_ && anchor_->isVisible() &&
                          QRect(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size()).contains(pointer);
    if (onAnchor || geometry().contains(pointer))
        return;
    if (geometry().adjusted(-kCrossing, -kCrossing, kCrossing, kCrossing).contains(pointer))
        grace_.start();
    else
        hide();
}

void HoverPopup::leaveEvent(QEvent *event)
{
    hideUnlessPointed();
    QWidget::leaveEvent(event);
}
