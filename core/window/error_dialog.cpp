/*
 * Prepares the words around the error dialog: its caption, its body, button captions without
 * access-key markers, and a shorter spoken body. The spoken form goes through the same assembly as
 * the full one, so both end with the button explanations.
 */
#include "core/window/error_dialog.h"

#include "core/translation.h"

namespace resonaut {

std::string ApplicationTitleOf(std::string_view programPath)
{
    std::string_view name = programPath;
    if (const auto slash = name.find_last_of("\\/"); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // A dot in first place is kept, so ".tool" stays whole while "app.v2.exe" becomes "app.v2".
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

std::string ErrorDialogText(const std::string &message)
{
    std::string text = EndSentence(message);
    text += "\r\n\r\n";
    text += Translate("Press OK to ignore and risk data corruption.");
    text += "\r\n";
    text += Translate("Press Abort to kill the program.");
    return text;
}

std::string WithoutAccessKey(std::string_view caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "(&&)" is not taken for an access key; it comes out as "(&)".
        if (caption.substr(i).starts_with("(&") && i + 3 < caption.size() && caption[i + 2] != '&' &&
            caption[i + 3] == ')') {
            while (!shown.empty() && shown.back() == ' ')
                shown.pop_back();
            i += 3;
            continue;
        }
        // Skipping the marker copies the next character unseen, so "&&" yields one "&"; a lone "&"
        // at the end stays.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

std::string SpokenErrorDialogText(const std::string &message)
{
    constexpr std::size_t kSpokenLimit = 500;
    if (message.size() <= kSpokenLimit)
        return ErrorDialogText(message);
    std::size_t cut = message.rfind(' ', kSpokenLimit);
    if (cut == std::string::npos || cut == 0) {
        cut = kSpokenLimit;
        // Continuation bytes have the form 10xxxxxx; stepping back over them puts the cut before a
        // whole character.
        while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80)
            --cut;  // not inside a UTF-8 character
    }
    return ErrorDialogText(message.substr(0, cut) + " \u2026 " +
                           std::string(Translate("the message is shortened here; the dialog shows all of it")));
}

}  // namespace resonaut
