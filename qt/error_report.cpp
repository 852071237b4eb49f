#include "qt/error_report.h"

#include "qt/cancel_mode.h"
#include "core/window/error_reporting.h"
#include "core/window/error_dialog.h"

#include <QPushButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QFontDatabase>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace resonaut::qt {
namespace {

// The message in a read-only, selectable view in the label's place: it
// wraps at words and, where a run is too long for a line, inside it, and
// scrolls when taller than the screen allows, so that the whole dialog with
// its buttons stays on the screen whatever was pasted into a field.
void FitMessageToScreen(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>("qt_msgbox_label");
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!label || !grid)
        return;
    auto *view = new QTextEdit(&box);
    view->setObjectName("ErrorText");
    view->setReadOnly(true);
    view->setAcceptRichText(false);
    view->setTabChangesFocus(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setAccessibleName(box.windowTitle());
    view->document()->setDocumentMargin(0);
    view->setPlainText(label->text());

    // Room left on the screen around the message: the icon, the buttons,
    // the frame and the margins; lines as wide as the dialog's description
    // gives them, where it allows.
    const QRect screen = box.screen()->availableGeometry();
    const int maxWidth = std::max(kErrorDialog.minLineWidth, std::min(kErrorDialog.lineWidth, screen.width() - 240));
    const int maxHeight = std::max(60, screen.height() - 200);
    QTextDocument measure;
    measure.setDefaultFont(view->font());
    measure.setDocumentMargin(0);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    measure.setDefaultTextOption(wrapping);
    measure.setPlainText(label->text());
    measure.setTextWidth(maxWidth);
    const int width = std::min(maxWidth, static_cast<int>(std::ceil(measure.idealWidth())) + 2);
    measure.setTextWidth(width);
    const int height = static_cast<int>(std::ceil(measure.size().height()));
    const bool scrolls = height > maxHeight;
    const int scrollBar = scrolls ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) : 0;
    view->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view->setFixedSize(width + scrollBar, std::min(height, maxHeight));

    grid->replaceWidget(label, view);
    label->hide();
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
    QPushButton *ok = box.addButton(QString::fromUtf8(Translate(kErrorDialog.okCaption)), QMessageBox::AcceptRole);
    QPushButton *abort =
        box.addButton(QString::fromUtf8(Translate(kErrorDialog.abortCaption)), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(kErrorDialog.escapeAnswersOk ? ok : abort);  // and the close box
    FitMessageToScreen(box);
    // Readers speak a dialog's description as it comes, and no text view.
    box.setAccessibleDescription(QString::fromStdString(SpokenErrorDialogText(message)));
    box.exec();
    // The window the dialog stood over takes the keys back at once, so that a
    // screen reader says where the focus is again; without a window manager
    // to hand them back they would go nowhere.
    if (QWidget *window = box.parentWidget())
        window->activateWindow();
    return box.clickedButton() == abort;
}

}  // namespace

std::string ApplicationTitle() { return ApplicationTitleOf(QCoreApplication::applicationFilePath().toStdString()); }

void ReportCurrentException() noexcept { ReportError(std::current_exception(), {&CancelMode, &AskOkOrAbort}); }

}  // namespace resonaut::qt
