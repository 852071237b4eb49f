#pragma once
// The word beside a control on a character it refused: a small popup under
// the control in the desktop's tooltip look that takes no focus and stays
// its full time while typing goes on, so that a fast typist sees it; the
// core closes it (Escape, a calculation), and so does the focus leaving the
// control. Screen readers hear it as a notification, politely, where they
// are. A tooltip would not do: the toolkit closes one at any key.

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace resonaut::qt {

class ResultAnnouncer;

class KeyHint : public QLabel {
    Q_OBJECT

public:
    KeyHint(QWidget *window, ResultAnnouncer &announcer);

    // Shows `hint` under `control`; an empty hint closes the word if it is up.
    void show(QWidget *control, const QString &hint);
    // The focus moved: the word goes unless it stayed on the control.
    void followFocus(const QWidget *focused);

private:
    ResultAnnouncer &announcer_;
    QPointer<QWidget> control_;  // the control it is shown beside
    QTimer expiry_;
};

}  // namespace resonaut::qt
