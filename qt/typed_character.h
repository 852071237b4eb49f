#pragma once
// The one 8-bit character a key press types, as the key-press handlers see it.

#include <optional>

class QKeyEvent;

namespace resonaut::qt {

// Nothing for keys that type no character (arrows, Home, End, Delete, Insert,
// function keys, Tab): those keep the control's own behaviour. Ctrl with a
// letter types its control code (Ctrl+A is 1, Ctrl+V 22); Ctrl+Backspace types
// 127; Enter types 13, Escape 27, Backspace 8; a character outside ASCII
// arrives as "?".
std::optional<char> TypedCharacter(const QKeyEvent &event);

// True for a key that types no character and yet carries printable text that
// a line edit would insert: Ctrl with a keypad operator or digit, or with
// punctuation. In a filtered field such a key does nothing.
bool InsertsWithoutTyping(const QKeyEvent &event);

}  // namespace resonaut::qt
