#pragma once
// The cancel-mode message that the toolkit lacks. Before an error dialog
// shows, every control that holds the mouse or repeats by itself (a held
// spin arrow, a held Up key, a button held down) is brought to rest, so that
// nothing of the window acts behind the dialog or after it.

#include <QEvent>

namespace resonaut::qt {

// The event a control receives when it must drop what it holds.
QEvent::Type CancelModeEvent();

// Releases the mouse and keyboard grabs, lets go of every button held down and
// sends every widget the cancel-mode event.
void CancelMode();

}  // namespace resonaut::qt
