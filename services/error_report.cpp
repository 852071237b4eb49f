#include "services/error_report.h"

#include "services/cancel_mode.h"
#include "core/error_text.h"
#include "core/errors.h"

#include <QPushButton>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace resonaut {
namespace {

bool gDialogAvailable = false;
bool gMessagesOff = false;
int gDepth = 0;  // 1 while an error is being reported

std::string MessageOf(std::exception_ptr error, bool &silent)
{
    silent = false;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort &) {
        silent = true;
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
    }
    return {};
}

// Ends the process at once with exit code 0, as Abort does.
[[noreturn]] void EndProcess()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

// Shows the OK/Abort dialog; true when the answer was Abort.
bool AskOkOrAbort(const std::string &message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(ApplicationTitle()),
                    QString::fromStdString(ErrorDialogText(message)), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setObjectName("ErrorDialog");
    // The message quotes what the user typed or pasted: shown as it stands,
    // never read as markup.
    box.setTextFormat(Qt::PlainText);
    // The system's message face, whole: the program's default is the window's
    // bold face, and a property left open would be taken from it.
    QFont face = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    face.setResolveMask(QFont::AllPropertiesResolved);
    box.setFont(face);
    // Both buttons share one role so that every platform keeps them in this order.
    QPushButton *ok = box.addButton("&OK", QMessageBox::AcceptRole);
    QPushButton *abort = box.addButton("Abort", QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);  // Escape and the close box answer as OK
    box.exec();
    return box.clickedButton() == abort;
}

}  // namespace

std::string ApplicationTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

void SetErrorDialogAvailable(bool available) { gDialogAvailable = available; }

bool ErrorMessagesOff() { return gMessagesOff; }

void ReportCurrentException() noexcept
{
    const std::exception_ptr error = std::current_exception();
    if (gDepth > 0)
        EndProcess();  // an error while another is being reported
    gDepth = 1;

    CancelMode();

    bool silent = false;
    const std::string message = MessageOf(error, silent);
    if (!silent && !gMessagesOff) {
        if (!gDialogAvailable) {
            std::fprintf(stderr, "%s\n", message.c_str());
        } else {
            try {
                if (AskOkOrAbort(message)) {
                    gMessagesOff = true;
                    EndProcess();
                }
            } catch (...) {
                EndProcess();
            }
        }
    }
    gDepth = 0;
}

}  // namespace resonaut
