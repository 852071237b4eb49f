/*
 * Tries the key code first, then the Ctrl combination, and last the event's text, so that the
 * named keys give the same character whatever text they carry.
 */
#include "qt/typed_character.h"

#include "core/window/input_rules.h"

#include <QKeyEvent>

namespace resonaut::qt {

std::optional<char> TypedCharacter(const QKeyEvent &event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Ctrl together with Alt does not count as control: Windows reports AltGr that way, and its
    // characters must reach the text below.
    const bool control = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);

    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return std::nullopt;
    case Qt::Key_Backspace: return control ? '\x7f' : kBackspaceKey;
    case Qt::Key_Return:
    case Qt::Key_Enter: return control ? '\n' : '\r';
    case Qt::Key_Escape: return kEscapeKey;
    default: break;
    }
    if (control) {
        // Ctrl+C gives 67 - 65 + 1 = 3.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char>(key - Qt::Key_A + 1);
        switch (key) {
        case Qt::Key_BracketLeft: return '\x1b';
        case Qt::Key_Backslash: return '\x1c';
        case Qt::Key_BracketRight: return '\x1d';
        default: return std::nullopt;
        }
    }

    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    // Only the first UTF-16 unit is judged, for a surrogate pair its leading half.
    const char16_t unit = text.at(0).unicode();
    if (unit < 0x20 || unit == 0x7f)
        return std::nullopt;  // Qt's text for keys such as Delete, not a typed character
    return TypedCharacterOf(unit);
}

bool InsertsWithoutTyping(const QKeyEvent &event)
{
    if (TypedCharacter(event))
        return false;
    // Ctrl+5 gets here, refused above even when its text is "5".
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7f;
}

}  // namespace resonaut::qt
