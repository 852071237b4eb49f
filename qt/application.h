#pragma once
// The application object: the backstop of the error trap. (A change of the
// regional settings reaches the window as the toolkit's locale change.)

#include <QApplication>

namespace resonaut::qt {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    ~Application() override;

    // Every handler runs its body through RunGuarded(); this catches whatever
    // still escapes an event delivered by Qt.
    bool notify(QObject *receiver, QEvent *event) override;
};

}  // namespace resonaut::qt
