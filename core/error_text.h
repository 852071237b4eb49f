#pragma once
// The text of the error dialog, the same in every window.

#include <string>

namespace resonaut {

// The message with one final ".", an empty line and the two lines that
// explain the buttons, with CR LF line breaks.
std::string ErrorDialogText(const std::string &message);

}  // namespace resonaut
