#pragma once
// What the window decides, apart from how it draws it: the two calculations
// with the marking of their result, the repetition of the last one when the
// type or the voltage changes, the picture that follows the type, and the key
// filter of the value fields. Each window implements FormControls over its
// own controls and calls FormLogic from its handlers.

#include "core/circuit_timing.h"
#include "core/color.h"
#include "core/oscillator.h"
#include "core/window_description.h"

#include <cstdint>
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
    virtual void SetFieldText(FormField field, const std::string &text) = 0;
    virtual void SetFieldColor(FormField field, TColor color) = 0;
    // The standard parts next to a result: the field's tooltip and description.
    virtual void SetFieldNote(FormField field, const std::string &note) = 0;
    virtual int Voltage() const = 0;                     // the supply voltage
    virtual CircuitType CheckedType() const = 0;         // the type whose button is checked
    virtual void ShowPicture(WindowControl picture, bool shown) = 0;
    // A new result told to screen readers where the user is, without moving
    // the focus and without drawing anything ("Capacitance 5400 pF").
    virtual void AnnounceResult(FormField field, const std::string &announcement) = 0;
    // What the circuit does with the fields as they are: the pictures'
    // descriptions (PictureDescription) and the timing popup follow it.
    virtual void ShowTiming(const TimingReading &timing) = 0;
    // A word beside a field on a character it refused, which takes no focus
    // and is told to screen readers politely; an empty hint closes it.
    virtual void ShowKeyHint(FormField field, const std::string &hint) = 0;
};

// The change events a click on a type button brings: a change of type fires
// the change event of both buttons (the one unchecked first, each seeing the
// new states), so the repeat rule runs twice, each run reported on its own;
// a click on the checked button fires none.
int TypeChangeEvents(CircuitType before, CircuitType after);

// What a screen reader says of a new value in a field: its quantity, the
// value and its unit, from the field's accessible name ("Capacitance, pF"
// and "5400" give "Capacitance 5400 pF").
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
    // nothing changes when a text is empty or an error is raised.
    void CalculateC();
    void CalculateR();
    // The type changed: the pictures follow the checked type, then the timing
    // and the repeat rule.
    void TypeChanged();
    // The voltage changed: the timing, then the repeat rule.
    void VoltageChanged();
    // The repeat rule: the last successful calculation runs again.
    void RepeatLastCalculation();
    // A field's text changed, typed or written: the timing follows it.
    void FieldTextChanged();
    // The key filter of a value field: the character the field receives (NUL
    // when refused), withdrawing the highlight where the rule says so. A
    // refused printable character is explained beside the field; the next
    // accepted one, or Escape, closes the word.
    char FilterKey(char key, FormField field);

    Calculation LastCalculation() const { return last_; }
    // The field that holds the highlighted result, if one does.
    std::optional<FormField> ResultField() const { return resultField_; }
    // What "Copy results" puts on the clipboard: the type, the voltage, the
    // three fields as they hold them with their units, the timing in words
    // and the result's note. Never raises but for a lack of memory.
    std::string ResultsText() const;

private:
    void ResetFieldColors();
    void UpdateTiming();
    void Calculate(FormField given, FormField result, Calculation calculation);

    FormControls &controls_;
    Calculation last_ = Calculation::None;
    std::optional<FormField> resultField_;
    std::string note_;  // the highlighted result's
    TColor highlightColor_ = 0;
    TColor normalColor_ = 0;
};

}  // namespace resonaut
