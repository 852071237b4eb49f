// The program's entry: number settings, application, window, event loop.
#include "app/application.h"
#include "app/error_report.h"
#include "core/number_text.h"
#include "ui/Unit1.h"

#include <QScreen>

#include <memory>

namespace {

// Centred by its outer size on the screen's available area; done here rather
// than left to a window manager, which may be absent or place windows its way.
void CentreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace

int main(int argc, char *argv[])
{
    resonaut::LoadNumberSettings();
    resonaut::Application app(argc, argv);

    std::unique_ptr<TForm1> Form1;
    try {
        Form1 = std::make_unique<TForm1>();
        CentreOnScreen(*Form1);
        Form1->show();
    } catch (...) {
        // An error that escaped start-up outside the event loop.
        resonaut::ReportCurrentException();
        return 217;
    }
    const int code = app.exec();
    Form1.reset();
    return code;
}
