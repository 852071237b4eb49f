#pragma once
// The rules for what the user types: the value fields' key filter and the
// supply-voltage spin edit's reading of its text. Toolkit-free, so both can
// be checked without a window.

#include <optional>
#include <string>
#include <string_view>

namespace resonaut {

// The control characters that keys with Ctrl, and Backspace, type.
inline constexpr char kSelectAllKey = 1;  // Ctrl+A
inline constexpr char kCopyKey = 3;       // Ctrl+C
inline constexpr char kBackspaceKey = 8;
inline constexpr char kPasteKey = 22;  // Ctrl+V
inline constexpr char kCutKey = 24;    // Ctrl+X
inline constexpr char kUndoKey = 26;   // Ctrl+Z
inline constexpr char kEscapeKey = 27;

// One typed character as the key-press handlers see it: 8 bits, and every
// character outside ASCII arrives as "?".
char TypedCharacterOf(char32_t codePoint);

// What the key filter of a value field makes of one typed character.
struct KeyVerdict {
    char key;          // the character the field receives; NUL when refused
    bool resetColors;  // whether the result highlight is withdrawn
};

// Digits and backspace pass; "," and "." become the decimal separator, which
// is refused when the field's text already holds one; everything else is
// refused. `fieldText` is the text before the keystroke.
KeyVerdict FilterValueKey(char key, std::string_view fieldText, char decimalSeparator);

// Whether a refused character deserves a word: a printable one (a letter,
// a sign, a space, punctuation, a second separator, "?" for a character
// outside ASCII), and the clipboard and undo shortcuts Ctrl+C, V, X and Z,
// which a value field refuses although the user expects them to work. The
// other control keys (Enter, Escape, Ctrl+A) stay silent.
bool ExplainsRefusal(char key);

// The word for a refused clipboard or undo shortcut, naming what does the
// work in a value field: "Ctrl+C: copy with Ctrl+Insert here"; empty for
// any other key.
std::string ShortcutKeyHint(char key);

// The word a value field gives for a refused character, in the field's unit
// and the user's separator: "kΩ: digits and one decimal point only (4k7 is
// 4.7)".
std::string RefusedKeyHint(std::string_view unit, std::string_view example, char decimalSeparator);

// The word the spin edit gives: "V: a whole number from 5 to 15".
std::string RefusedSpinKeyHint(std::string_view unit, int min, int max);

// The limit the spin edit uses for its text while the text stands beyond
// min..max and no digits typed after it can bring it back ("20", "16" and
// "2" with 5 to 15); nothing for a text within them, one on its way into
// them ("1" on the way to "12", "0" to "07"), or one that is no number.
std::optional<int> SpinLimitUsed(std::string_view text, int min, int max);

// The word beside the spin edit while its text stands beyond the limits:
// "V: 5 to 15; 15 is used".
std::string SpinLimitHint(std::string_view unit, int min, int max, int used);

// The moments at which a value field might select its whole text.
enum class FieldMoment {
    EnteredByTab,      // the focus came by Tab or Shift+Tab
    LeftRelease,       // the left button was released over the field
    ReturnReleased,    // Return or Enter was released
    SelectAllPressed,  // Ctrl+A went down
};

// Whether a value field selects its whole text at `moment`. A left click
// selects it only when its press brought the focus into the field, so that
// a click in a focused field places the caret.
bool SelectsWholeText(FieldMoment moment, bool pressBroughtFocus = false);

// Whether the spin edit takes a typed character: digits, "+", "-", backspace
// and the clipboard shortcuts (Ctrl+A, C, V, X, Z); never a decimal separator.
bool SpinKeyAdmitted(char key);

// The spin edit's value for its current text: an empty or non-numeric text
// keeps `previous`, a number outside min..max gives the nearer limit and a
// fraction is rounded to the nearest whole number, ties to even.
int SpinValueFromText(std::string_view text, int previous, int min, int max);

// A step of the spin edit (an arrow, Up and Down) by `delta` from `value`:
// the next value, held within min..max, or nothing at a limit, where a step
// changes nothing and fires nothing.
std::optional<int> SpinStep(int value, int delta, int min, int max);

// The spin edit's text for a value: the value held within min..max, written
// plainly. The text is rewritten so after a step, and when the focus leaves
// for another control of the window (99 becomes 15, an empty text the last
// value, 007 becomes 7); leaving for another window keeps it as typed.
std::string SpinText(int value, int min, int max);

}  // namespace resonaut
