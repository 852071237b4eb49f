#pragma once
// The word beside a control on a character it refused, as a tooltip shows
// under it: it takes no focus, and the toolkit closes it at the next key, the
// focus moving, or after its time. Screen readers hear it as a notification,
// politely, where they are.

#include <QString>

class QWidget;
class ResultAnnouncer;

class KeyHint {
public:
    explicit KeyHint(ResultAnnouncer &announcer) : announcer_(announcer) {}

    // Shows `hint` under `control`; an empty hint closes the word if it is up.
    void show(QWidget *control, const QString &hint);

private:
    ResultAnnouncer &announcer_;
    QString shown_;  // the word last shown
};
