#pragma once
// The word beside a control on a character it refused: a small popup below
// the control (above it where the screen has no room below) in the desktop's
// tooltip look that takes no focus and stays its full time while typing goes
// on, so that a fast typist sees it; the core closes it (Escape, a
// calculation, the focus leaving the control). Screen readers hear it as a
// notification, politely, where they are. A tooltip would not do: the toolkit
// closes one at any key.

#include <QLabel>
#include <QTimer>

namespace resonaut::qt {

class ResultAnnouncer;

class KeyHint : public QLabel {
    Q_OBJECT

public:
    KeyHint(QWidget *window, ResultAnnouncer &announcer);

    // Shows `hint` beside `control`; an empty hint closes the word if it is up.
    void show(QWidget *control, const QString &hint);

signals:
    // The word's time is up: it has closed.
    void expired();

private:
    ResultAnnouncer &announcer_;
    QTimer expiry_;
};

}  // namespace resonaut::qt
