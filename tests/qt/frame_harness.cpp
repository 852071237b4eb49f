// A small program built on the real entry sequence, for the frame's exit
// codes: it raises errors where its first argument says and answers the error
// dialogs as its second argument says ("ok" or "abort").
#include "qt/entry.h"
#include "qt/error_report.h"
#include "qt/guard.h"
#include "core/error_kinds.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace resonaut::qt {
namespace {

const char *gAnswer = "ok";

// Answers every error dialog that comes up, by clicking the chosen button.
void AnswerDialogs()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || std::strcmp(gAnswer, "none") == 0)
            return;
        const QString wanted = std::strcmp(gAnswer, "abort") == 0 ? "Abort" : "&OK";
        for (QAbstractButton *button : box->buttons())
            if (button->text() == wanted) {
                std::printf("dialog: %s\n", qPrintable(box->text().split('\r').first()));
                std::fflush(stdout);
                button->click();
                return;
            }
    });
    timer->start(20);
}

}  // namespace
}  // namespace resonaut::qt

int main(int argc, char *argv[])
{
    using namespace resonaut::qt;
    const char *mode = argc > 1 ? argv[1] : "close";
    gAnswer = argc > 2 ? argv[2] : "ok";
    return RunApplication(argc, argv, [mode]() -> std::unique_ptr<QWidget> {
        AnswerDialogs();
        auto window = std::make_unique<QWidget>();
        if (std::strcmp(mode, "startup") == 0)
            throw resonaut::EConvertError("\"x\" is an invalid float");
        if (std::strcmp(mode, "silent") == 0) {
            RunGuarded([] { throw resonaut::EAbort("silent"); });
            std::printf("after silent\n");
            QTimer::singleShot(0, window.get(), &QWidget::close);
        }
        if (std::strcmp(mode, "handler") == 0) {
            // An error in a handler, then the program goes on and ends normally.
            QTimer::singleShot(0, qApp, [] { RunGuarded([] { throw resonaut::EZeroDivide(); }); });
            QTimer::singleShot(300, qApp, [] {
                std::printf("still running\n");
                QApplication::quit();
            });
        }
        if (std::strcmp(mode, "nested") == 0) {
            // A second error while the first one's dialog is up.
            gAnswer = "none";
            QTimer::singleShot(0, qApp, [] { RunGuarded([] { throw resonaut::EOverflow(); }); });
            QTimer::singleShot(200, qApp, [] { RunGuarded([] { throw resonaut::EInvalidOp(); }); });
        }
        if (std::strcmp(mode, "version") == 0) {
            std::printf("%s %s\n", qPrintable(QCoreApplication::applicationVersion()), ApplicationTitle().c_str());
            QTimer::singleShot(0, window.get(), &QWidget::close);
        }
        if (std::strcmp(mode, "after-close") == 0) {
            // The application is stopping: the error goes to the plain report.
            QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                             [] { RunGuarded([] { throw resonaut::EOverflow(); }); });
            QTimer::singleShot(0, window.get(), &QWidget::close);
        }
        if (std::strcmp(mode, "close") == 0)
            QTimer::singleShot(0, window.get(), &QWidget::close);
        return window;
    });
}
