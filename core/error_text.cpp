/*
 * Builds the error dialog's caption from the program's path and its body from the message.
 */
#include "core/error_text.h"

namespace resonaut {

std::string ApplicationTitleOf(std::string_view programPath)
{
    std::string_view name = programPath;
    if (const auto slash = name.find_last_of("\\/"); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Only the last extension goes, so "a.b.exe" gives "a.b"; a leading dot is kept, so ".tool"
    // stays whole.
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

std::string ErrorDialogText(const std::string &message)
{
    std::string text = message;
    // An empty message gets no full stop.
    if (!text.empty() && text.back() != '.')
        text += '.';
    text += "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
    return text;
}

}  // namespace resonaut
