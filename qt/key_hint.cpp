/*
 * Shows a word beside a control for a limited time and hands it to the announcer. Each non-empty
 * hint replaces the text, moves the popup and restarts the full time. Only the timer's end emits
 * expired(); closing by an empty hint stops the timer and emits nothing.
 */
#include "qt/key_hint.h"

#include "core/window/window_description.h"
#include "qt/hover_popup.h"
#include "qt/result_announcement.h"

#include <QToolTip>

namespace resonaut::qt {

KeyHint::KeyHint(QWidget *window, ResultAnnouncer &announcer)
    : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint), announcer_(announcer)
{
    setObjectName(QStringLiteral("KeyHint"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);  // a word quotes nothing as markup
    // The desktop's tooltip look.
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    expiry_.setSingleShot(true);
    expiry_.setInterval(kPopups.keyHintMilliseconds);
    connect(&expiry_, &QTimer::timeout, this, [this] {
        hide();
        emit expired();
    });
}

void KeyHint::show(QWidget *control, const QString &hint)
{
    if (hint.isEmpty()) {
        hide();
        expiry_.stop();
        return;
    }
    setText(hint);
    // Sized to the new text first, since the place is worked out from size().
    adjustSize();
    move(PlaceBeside(*control, size(), PopupSides::BelowFirst));
    // Qualified because this class's own show() hides the inherited one.
    QWidget::show();
    raise();
    expiry_.start();
    announcer_.Announce(hint);
}

}  // namespace resonaut::qt
