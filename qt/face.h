#pragma once
// The window's face as a Qt font, bold and unsmoothed as the window's
// description says, for the controls and the pictures' captions alike.

#include <QFont>

namespace resonaut::qt {

// A font of the window's face, `pixelSize` pixels high: the description's
// face, or Liberation Sans where it is missing, whose widths are close enough
// for every caption to fit its box.
QFont WindowFont(int pixelSize, bool underline = false);

}  // namespace resonaut::qt
