#include "core/error_text.h"

namespace resonaut {

std::string ErrorDialogText(const std::string &message)
{
    std::string text = message;
    if (!text.empty() && text.back() != '.')
        text += '.';
    text += "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
    return text;
}

}  // namespace resonaut
