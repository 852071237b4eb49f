#include "qt/application.h"

#include "core/build_info.h"
#include "qt/error_report.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <clocale>

namespace resonaut::qt {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // Qt switches the C library to the user's locale; the program's own
    // conversions keep the C rules.
    std::setlocale(LC_NUMERIC, "C");
    setApplicationVersion(kVersion);
    // Raw RGBA: a PNG would load Qt's image decoder plugins at start-up.
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        const QResource raw(QStringLiteral(":/icons/resonaut-%1.rgba").arg(size));
        const QByteArray pixels = raw.uncompressedData();
        if (pixels.size() == size * size * 4)
            icon.addPixmap(QPixmap::fromImage(
                QImage(reinterpret_cast<const uchar *>(pixels.constData()), size, size, QImage::Format_RGBA8888)));
    }
    setWindowIcon(icon);
    SetErrorDialogAvailable(true);
    // Once the main window is closed the application is stopping: errors
    // from then on go to the plain report instead of the dialog.
    connect(this, &QGuiApplication::lastWindowClosed, this, [] { SetErrorDialogAvailable(false); });
}

Application::~Application() { SetErrorDialogAvailable(false); }

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

}  // namespace resonaut::qt
