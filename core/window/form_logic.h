#pragma once
// What the window decides, apart from how it draws it: the two calculations
// with the marking of their result, the repetition of the last one when the
// type or the voltage changes, the type's change events, the picture that
// follows the type, what the pictures say of the timing, the key hints, what
// Escape closes and what "Copy results" copies. Each front end implements
// FormControls over its own controls and forwards its controls' events here.

#include "core/circuit_timing.h"
#include "core/oscillator.h"
#include "core/window/color.h"
#include "core/window/window_description.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace resonaut {

// The last calculation that succeeded, which a change of type or voltage
// repeats.
enum class Calculation : std::int32_t { None = 0, Capacitance = 1, Resistance = 2 };

// The window's controls as the logic reads and writes them.
class FormControls {
public:
    virtual ~FormControls() = default;
    virtual std::string FieldText(FormField field) const = 0;
    // Writes a result; the window does not report it back as an edit.
    virtual void SetFieldText(FormField field, const std::string &text) = 0;
    virtual void SetFieldColor(FormField field, TColor color) = 0;
    // The standard parts next to a result: the field's note and description.
    virtual void SetFieldNote(FormField field, const std::string &note) = 0;
    virtual int Voltage() const = 0;  // the supply voltage
    // The voltage's text as it stands in the spin edit, which may lie beyond
    // the limits until the focus leaves ("20" while 15 V is used). A window
    // that does not give it has the value's own text, never beyond them, and
    // so no word on them.
    virtual std::string VoltageText() const { return std::to_string(Voltage()); }
    virtual CircuitType CheckedType() const = 0;  // the type whose button is checked
    // The checked type changed: Tab's stop moves to it, and screen readers
    // hear both buttons' new states where the toolkit does not tell them.
    virtual void ShowCheckedType(CircuitType checked) = 0;
    virtual void ShowPicture(WindowControl picture, bool shown) = 0;
    // A picture's description changed: screen readers read it, and hear of
    // the change where the toolkit tells them.
    virtual void SetPictureDescription(WindowControl picture, const std::string &description) = 0;
    // A new result told to screen readers where the user is, without moving
    // the focus and without drawing anything ("Capacitance 5400 pF").
    virtual void AnnounceResult(FormField field, const std::string &announcement) = 0;
    // What the circuit does with the fields as they are: the timing popup
    // follows it. Nothing while every field is empty: then only the circuit
    // shows, and the timing closes and does not open.
    virtual void ShowTiming(const std::optional<TimingReading> &timing) = 0;
    // A word beside a value field or the voltage on a character it refused,
    // or on a voltage beyond its limits, which takes no focus and is told to
    // screen readers politely; an empty hint closes it. It stays its full
    // time while typing goes on (KeyHintExpired when it is up).
    virtual void ShowKeyHint(WindowControl control, const std::string &hint) = 0;
    // Opens the timing beside `picture` for the keyboard: it stays while the
    // picture has the focus, wherever the pointer goes; not while every field
    // is empty. A change of the fields redraws it as ShowTiming does.
    virtual void OpenTiming(WindowControl picture) = 0;
    // Closes the timing alone, the note and the key hint staying.
    virtual void CloseTiming() = 0;
    // Whether a popup the pointer opened, or Tab into a result or a picture,
    // is open: a result's note or the circuit's timing.
    virtual bool PopupShown() const = 0;
    // Closes the note and the timing, leaving the focus, the texts and the
    // highlight as they are.
    virtual void ClosePopups() = 0;
};

// Runs one change event as a handler of its own: an error that leaves it is
// reported (the window's error dialog) before the next event runs.
using EventGuard = std::function<void(const std::function<void()> &event)>;

// What a screen reader says of a new value in a field: its quantity, the
// value and its unit ("Capacitance 5400 pF"), one text per field.
std::string ResultAnnouncement(FormField field, std::string_view value);

// What screen readers read of a circuit picture: the circuit in words, then
// what it does with the fields as they are.
std::string PictureDescription(WindowControl picture, const TimingReading &timing, char decimalSeparator);

class FormLogic {
public:
    explicit FormLogic(FormControls &controls) : controls_(controls) {}

    // Nothing calculated yet, the two colours set, all fields white.
    void FormCreate();
    // "Calculate C" and "Calculate R": the voltage first, then the texts;
    // nothing changes when a text is empty or an error is raised. A result
    // closes the key hint, but for the voltage's word on its limits, which
    // stands while the voltage's text does.
    void CalculateC();
    void CalculateR();
    // A type button was clicked. A change of type fires the change event of
    // both buttons (the one unchecked first, each seeing the new states):
    // two runs of TypeChanged, each through `guard`, so that each error is
    // reported on its own; a click on the checked button fires none.
    void TypeClicked(const EventGuard &guard);
    // One change event of a type button: the pictures follow the checked
    // type, then the timing and the repeat rule.
    void TypeChanged();
    // The voltage's text changed (typing, a step, a paste, the rewrite when
    // the focus leaves): the word on its limits when the text stands beyond
    // them for good (VoltageText), else that word closed; then the timing and
    // the repeat rule, whose result leaves the voltage's own word open, since
    // typing goes on there.
    void VoltageChanged();
    // The repeat rule: the last successful calculation runs again.
    void RepeatLastCalculation();
    // The user changed a field's text (typing, a paste, an undo): the timing
    // follows it. A result the logic writes is not an edit.
    void FieldEdited();
    // The user's regional settings changed: the separators are read again,
    // and what the pictures and the timing say follows them. The field texts
    // stay as they are.
    void NumberSettingsChanged();
    // The key filter of a value field: the character the field receives (NUL
    // when refused), withdrawing the highlight where the rule says so. A
    // refused printable character or clipboard shortcut is explained beside
    // the field; the key hint stays while typing goes on, and Escape closes it.
    char FilterKey(char key, FormField field);
    // The voltage refused a printable character: the key hint on what it takes.
    void VoltageKeyRefused();
    // Escape in the window, outside a dialog: closes the note, the timing and
    // the key hint that are open, as one event through `guard`, and does
    // nothing else. True when something was open, so that the window takes
    // the key; otherwise the key goes on to the control as usual.
    bool EscapePressed(const EventGuard &guard);
    // The focus came to `control`: a circuit picture opens its timing beside
    // it, as the pointer resting on it does, so that the keyboard reaches it.
    void FocusEntered(WindowControl control);
    // The focus left `control`, for another control, a dialog or another
    // window: the key hint beside it closes (the voltage's word on its limits
    // too; the spin edit rewrites its text to the value used, and
    // VoltageChanged follows), and a picture's timing with it.
    void FocusLeft(WindowControl control);
    // The key hint's time is up: the window has closed it.
    void KeyHintExpired();

    Calculation LastCalculation() const { return last_; }
    // What "Copy results" puts on the clipboard, asked for a field's menu:
    // the type, the voltage, the three fields as they hold them with their
    // units, the timing in words and the result's note, each figure read
    // once: beside the parts' timing the note leaves out its own timing and
    // warnings. Empty where the field holds no highlighted result (its menu
    // has no such entry). Never raises but for a lack of memory.
    std::string ResultsTextFor(FormField field) const;

private:
    // The key hint open beside a control, so that it is closed where it was
    // shown; `limits` for the voltage's word on its limits.
    struct KeyHint {
        WindowControl control;
        std::string text;
        bool limits = false;
    };

    void ResetFieldColors();
    void UpdateTiming();
    // What the circuit does with the fields' texts as they stand.
    TimingReading ReadFieldsTiming(int vdd, CircuitType type) const;
    // `voltageTyping`: the repeat rule runs for the voltage's own change.
    void Calculate(FormField given, FormField result, Calculation calculation, bool voltageTyping);
    void Repeat(bool voltageTyping);
    void ShowKeyHint(WindowControl control, const std::string &text, bool limits = false);
    void CloseKeyHint();
    void FollowVoltageLimits();

    FormControls &controls_;
    Calculation last_ = Calculation::None;
    CircuitType type_ = kMainWindow.initialType;  // the checked type, to tell a change from a repeated click
    std::optional<FormField> resultField_;
    std::string note_;              // the highlighted result's
    std::string noteBesideTiming_;  // the same beside the parts' timing, for "Copy results"
    std::optional<KeyHint> keyHint_;
    // What each type's picture's description says now.
    std::array<std::string, kCircuits.size()> pictureDescriptions_;
    TColor highlightColor_ = 0;
    TColor normalColor_ = 0;
};

}  // namespace resonaut
