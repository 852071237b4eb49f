#include "qt/result_announcement.h"

namespace resonaut::qt {

ResultAnnouncer::ResultAnnouncer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultAnnouncement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);  // nothing of it is painted
    hide();
}

// Hidden and shown again: readers speak a notification as it becomes showing.
void ResultAnnouncer::Announce(const QString &announcement)
{
    hide();
    setAccessibleName(announcement);
    show();
}

}  // namespace resonaut::qt
