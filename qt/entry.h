#pragma once
// The entry sequence: number settings, application object, the user's language, main window shown
// centred, event loop, exit code.

#include <QWidget>

#include <functional>
#include <memory>

namespace resonaut::qt {

using MainWindowFactory = std::function<std::unique_ptr<QWidget>()>;

// 0 when the main window is closed (or Abort is chosen in the error dialog);
// 217 when an error escapes start-up outside the event loop.
int RunApplication(int &argc, char **argv, const MainWindowFactory &createMainWindow);

// Places a top-level window at the centre of its screen's available area by
// its outer size, without relying on a window manager.
void CentreOnScreen(QWidget &window);

}  // namespace resonaut::qt
