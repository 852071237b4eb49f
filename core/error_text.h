#pragma once
// The text of the error dialog, the same in every window.

#include <string>
#include <string_view>

namespace resonaut {

// The message with one final ".", an empty line and the two lines that
// explain the buttons, with CR LF line breaks.
std::string ErrorDialogText(const std::string &message);

// The application title, the dialog's caption: the program file's name
// without its folder ("/" or "\\") and its last extension.
std::string ApplicationTitleOf(std::string_view programPath);

}  // namespace resonaut
