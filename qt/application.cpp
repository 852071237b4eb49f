#include "qt/application.h"

#include "core/build_info.h"
#include "qt/error_report.h"
#include "core/number_text.h"

#include <QAbstractNativeEventFilter>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <clocale>

#ifdef _WIN32
#include <windows.h>
#endif

namespace resonaut {

// On Windows the regional settings change is announced by WM_SETTINGCHANGE;
// elsewhere Qt's QEvent::LocaleChange reaching the window does the same job.
class Application::SettingsChangeFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
#ifdef _WIN32
        if (eventType == "windows_generic_MSG" &&
            static_cast<const MSG *>(message)->message == WM_SETTINGCHANGE)
            LoadNumberSettings();
#else
        (void)eventType;
        (void)message;
#endif
        return false;
    }
};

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
            icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pixels.constData()),
                                                     size, size, QImage::Format_RGBA8888)));
    }
    setWindowIcon(icon);
#ifdef _WIN32
    settingsFilter_ = new SettingsChangeFilter;
    installNativeEventFilter(settingsFilter_);
#endif
    SetErrorDialogAvailable(true);
    // Once the main window is closed the application is stopping: errors
    // from then on go to the plain report instead of the dialog.
    connect(this, &QGuiApplication::lastWindowClosed, this, [] { SetErrorDialogAvailable(false); });
}

Application::~Application()
{
    SetErrorDialogAvailable(false);
    delete settingsFilter_;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

}  // namespace resonaut
