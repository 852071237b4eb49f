#pragma once
// A new result told to screen readers while the focus stays where the user
// put it (on "Calculate C", say): an accessible notification named with the
// result, shown afresh for each one. Screen readers speak a notification as
// it comes; Orca speaks nothing of a change in a field that lacks the focus.
// It draws nothing and takes no input.

#include <QWidget>

namespace resonaut::qt {

class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget *parent);

    void Announce(const QString &announcement);
};

}  // namespace resonaut::qt
