#pragma once
// A popup that explains a control beside it, as a tooltip does, but one that
// people can read at their own pace: it takes no focus, opens beside its
// control on the screen, and stays while the pointer is on the control or on
// the popup (the pointer may cross the gap between them), until Escape or
// what closes it for its control. The key hint opens beside its control in
// the same way.

#include "core/window/popup_place.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace resonaut::qt {

// Where a popup of `size` opens beside `anchor` on the anchor's screen, in
// the order of `sides`: the top-left corner, in global coordinates.
QPoint PlaceBeside(const QWidget &anchor, QSize size, PopupSides sides);

class HoverPopup : public QWidget {
    Q_OBJECT

public:
    explicit HoverPopup(QWidget *window, const QString &name);

    // Opens at its present size beside `anchor`, in the order of `sides`.
    // Opened from the keyboard it is pinned: the pointer does not close it.
    void showBeside(const QWidget *anchor, PopupSides sides, bool pinned = false);
    bool pinned() const { return pinned_; }
    // Closes soon unless the pointer is then on the popup or on its shown
    // control: the pointer is given time to cross from one to the other.
    void hideUnlessPointed();
    const QWidget *anchor() const { return anchor_; }

protected:
    void leaveEvent(QEvent *event) override;

private:
    void HideIfUnpointed();

    QPointer<const QWidget> anchor_;
    QTimer grace_;
    bool pinned_ = false;
};

}  // namespace resonaut::qt
