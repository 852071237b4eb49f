#include "services/error_report.h"

#include "services/cancel_mode.h"
#include "core/error_reporting.h"
#include "core/error_text.h"

#include <QPushButton>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QWidget>


namespace resonaut {
namespace {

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

void ReportCurrentException() noexcept
{
    ReportError(std::current_exception(), {&CancelMode, &AskOkOrAbort});
}

}  // namespace resonaut
