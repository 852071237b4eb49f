#pragma once
// Answers the error dialogs that come up while a test drives the window, and
// keeps their messages.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace resonaut::qt {

class DialogAnswerer : public QObject {
public:
    DialogAnswerer()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            messages << box->text().section('\r', 0, 0);
            box->defaultButton()->click();  // OK
        });
        timer_.start(5);
    }

    QStringList messages;

private:
    QTimer timer_;
};

}  // namespace resonaut::qt
