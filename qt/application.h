#pragma once
// The application object: the backstop of the error trap. (A change of the
// regional settings reaches the window as the toolkit's locale change.)

#include <QApplication>

namespace resonaut {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    ~Application() override;

    // Every handler is connected through Guarded(); this catches whatever
    // still escapes an event delivered by Qt.
    bool notify(QObject *receiver, QEvent *event) override;
};

}  // namespace resonaut
