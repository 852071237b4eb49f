#pragma once
// The text of the error dialog, the same in every window.

#include "core/translation.h"

#include <string>
#include <string_view>

namespace resonaut {

// The error dialog as the Linux window, the Windows window and the page lay
// it out: its message in lines of at most `lineWidth` pixels at 96 dpi where
// the screen allows, never narrower than `minLineWidth`; Escape, and the
// close box where the dialog has one (the windows' have, the page's has
// not), answer as OK.
struct ErrorDialogDescription {
    int lineWidth;
    int minLineWidth;
    bool escapeAnswersOk;
    std::string_view okCaption;  // English, translated where shown; "&" marks the access key
    std::string_view abortCaption;
};
inline constexpr ErrorDialogDescription kErrorDialog{480, 120, true, ForTranslation("&OK"), ForTranslation("Abort")};

// The message ended as a sentence of the user's language, an empty line and
// the two lines that explain the buttons, with CR LF line breaks.
std::string ErrorDialogText(const std::string &message);

// The dialog's text as screen readers speak it when the dialog comes: a
// message of more than 500 bytes is cut at the last space before that (or at
// 500, whole characters kept) and says that it goes on in the dialog, since
// readers drop a long text unspoken.
std::string SpokenErrorDialogText(const std::string &message);

// A button's caption as a window that draws no access keys shows it: the
// marker "&" gone ("&&" an "&"), and an access key written in parentheses
// after the word, as Chinese and Japanese captions write it ("确定(&O)"),
// gone with its parentheses.
std::string WithoutAccessKey(std::string_view caption);

// The application title, the dialog's caption: the program file's name
// without its folder ("/" or "\\") and its last extension.
std::string ApplicationTitleOf(std::string_view programPath);

}  // namespace resonaut
