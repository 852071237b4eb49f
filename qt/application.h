#pragma once
// The application object: the backstop of the error trap, and the listener
// for the system's announcement of changed regional settings.

#include <QApplication>

namespace resonaut {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    ~Application() override;

    // Every handler is connected through Guarded(); this catches whatever
    // still escapes an event delivered by Qt.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    class SettingsChangeFilter;
    SettingsChangeFilter *settingsFilter_ = nullptr;
};

}  // namespace resonaut
