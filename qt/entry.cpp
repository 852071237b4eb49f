/*
 * Runs the program from start-up to exit code. The separator reader is installed before the number
 * settings load, and the font thread is joined before the factory builds the main window.
 */
#include "qt/entry.h"

#include "qt/application.h"
#include "qt/error_report.h"
#include "qt/font_preload.h"
#include "qt/language.h"
#include "qt/regional_settings.h"
#include "core/number_text.h"

#include <QScreen>

namespace resonaut::qt {

void CentreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    // An area 1920 wide from x = 0 and a window 800 wide give x = 560; a window wider than the
    // area starts left of it.
    window.move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

int RunApplication(int &argc, char **argv, const MainWindowFactory &createMainWindow)
{
    FontConfigurationPreload fonts;  // read while the application connects to the display
    SetSeparatorReading(ReadRegionalSeparators);
    LoadNumberSettings();  // before any window exists
    Application app(argc, argv);
    UseUsersLanguage(app);
    fonts.Wait();

    std::unique_ptr<QWidget> mainWindow;
    try {
        mainWindow = createMainWindow();
        CentreOnScreen(*mainWindow);
        mainWindow->show();
    } catch (...) {
        ReportCurrentException();  // returns only when answered other than Abort
        return kStartupErrorExitCode;
    }
    const int code = QApplication::exec();
    // Widgets must go before the application object; on the error return, the reverse order of
    // declaration sees to that.
    mainWindow.reset();
    return code;
}

}  // namespace resonaut::qt
