/*
 * Drives the calculator's form through controls_, from which it reads texts, voltage and type and
 * to which it hands results, colours, notes and hints. CalculateC and CalculateR share Calculate,
 * which remembers its kind in last_ so that a change of type or voltage can repeat it. Each change
 * of text, type or voltage also refreshes the timing. FormCreate has to run first, since it loads
 * the two colours that later recolouring uses.
 */
#include "core/form_logic.h"

#include "core/input_rules.h"
#include "core/number_text.h"
#include "core/oscillator.h"
#include "core/standard_parts.h"
#include "core/translation.h"
#include "core/window_description.h"

namespace resonaut {

// Puts the value between the two halves of the accessible name, split at its first ", ": a name
// "A, b" with the value 5 reads "A 5 b". A name without a comma is kept whole and the value
// follows it.
std::string ResultAnnouncement(FormField field, std::string_view value)
{
    const std::string name = AccessibleNameOf(FieldOf(field));
    const std::size_t comma = name.find(", ");
    std::string announcement(name.substr(0, comma));
    announcement += ' ';
    announcement += value;
    if (comma != std::string_view::npos) {
        announcement += ' ';
        announcement += name.substr(comma + 2);
    }
    return announcement;
}

std::string PictureDescription(WindowControl picture, const TimingReading &timing, char decimalSeparator)
{
    std::string description = AccessibleDescriptionOf(picture);
    const std::string words = TimingInWords(timing, decimalSeparator);
    if (!words.empty())
        description += " " + words;
    return description;
}

int TypeChangeEvents(CircuitType before, CircuitType after) { return before == after ? 0 : 2; }

void FormLogic::FormCreate()
{
    last_ = Calculation::None;
    highlightColor_ = kMainWindow.resultColor;
    normalColor_ = kMainWindow.fieldColor;
    // Comes after the colours are loaded, because it paints the fields with normalColor_.
    ResetFieldColors();
}

// Leaves last_ alone: once the highlight is gone, a change of type or voltage still repeats the
// last calculation.
void FormLogic::ResetFieldColors()
{
    // The note on standard parts goes with the highlight.
    resultField_.reset();
    note_.clear();
    for (const FormField field : {FormField::F, FormField::C, FormField::R}) {
        controls_.SetFieldColor(field, normalColor_);
        controls_.SetFieldNote(field, {});
    }
}

// Computes one part from F and the other part: `given` is the field read beside F, `result` the
// field overwritten, so a result of C needs R as given.
void FormLogic::Calculate(FormField given, FormField result, Calculation calculation)
{
    const int vdd = controls_.Voltage();
    const CircuitType type = controls_.CheckedType();
    const std::string fText = controls_.FieldText(FormField::F);
    const std::string givenText = controls_.FieldText(given);
    const auto outcome = result == FormField::C ? CalcCapacitanceText(fText, givenText, vdd, type)
                                                : CalcResistanceText(fText, givenText, vdd, type);
    // Without an outcome the earlier result, its highlight and last_ all stay as they were.
    if (!outcome)
        return;
    // Everything the window shows of the result is made before any of it is
    // shown, so that nothing can leave the window half updated.
    const std::string note = StandardPartsNote(
        result == FormField::C ? ComputedPart::Capacitor : ComputedPart::Resistor, fText, givenText, vdd, type);
    const std::string announcement = ResultAnnouncement(result, *outcome);
    controls_.SetFieldText(result, *outcome);
    controls_.AnnounceResult(result, announcement);
    // Set only once there is a result. After a successful C, an attempt at R that gives nothing
    // leaves Capacitance here, and a new voltage recomputes C.
    last_ = calculation;
    resultField_ = result;
    note_ = note;
    // Visits all three fields, not just the result, so that the highlight and note of an earlier
    // result in another field are removed.
    for (const FormField field : {FormField::F, FormField::C, FormField::R}) {
        controls_.SetFieldColor(field, field == result ? highlightColor_ : normalColor_);
        controls_.SetFieldNote(field, field == result ? note : std::string());
    }
}

void FormLogic::CalculateC() { Calculate(FormField::R, FormField::C, Calculation::Capacitance); }

void FormLogic::CalculateR() { Calculate(FormField::C, FormField::R, Calculation::Resistance); }

// Does nothing while last_ is None, so changing type or voltage before the first result fills in
// no field.
void FormLogic::RepeatLastCalculation()
{
    if (last_ == Calculation::Capacitance)
        CalculateC();
    else if (last_ == Calculation::Resistance)
        CalculateR();
}

// The window must have switched the radio buttons before calling this, because the new type is
// read back from the controls.
void FormLogic::TypeChanged()
{
    const CircuitType checked = controls_.CheckedType();
    for (const WindowControl picture : {WindowControl::Type1Picture, WindowControl::Type2Picture})
        controls_.ShowPicture(picture, PictureShown(picture, checked));
    // Not left to the repeat below, which may change nothing: the timing has to follow the new
    // type even when no calculation was made.
    UpdateTiming();
    RepeatLastCalculation();
}

void FormLogic::VoltageChanged()
{
    UpdateTiming();
    RepeatLastCalculation();
}

void FormLogic::FieldTextChanged() { UpdateTiming(); }

void FormLogic::UpdateTiming()
{
    // ReadTiming takes the texts in the order F, R, C, all of one type, so the compiler would not
    // notice a swap.
    controls_.ShowTiming(ReadTiming(controls_.FieldText(FormField::F), controls_.FieldText(FormField::R),
                                    controls_.FieldText(FormField::C), controls_.Voltage(), controls_.CheckedType()));
}

// Gives the form's contents as plain text. The timing is worked out anew from the fields as they
// stand, while the note is the one stored with the last result.
std::string FormLogic::ResultsText() const
{
    // An empty value is written as the "(empty)" marker without its unit.
    const auto line = [](WindowControl label, const std::string &value, WindowControl unit) {
        return CaptionOf(label) + " " + (value.empty() ? std::string(Translate("(empty)")) : value + " " + CaptionOf(unit)) + "\n";
    };
    const CircuitType type = controls_.CheckedType();
    const int vdd = controls_.Voltage();
    std::string text = std::string(kMainWindow.title) + "\n";
    text += AccessibleNameOf(TypeButtonOf(type)) + "; " +
            line(WindowControl::VoltageLabel, std::to_string(vdd), WindowControl::VoltageUnit);
    text += line(WindowControl::FrequencyLabel, controls_.FieldText(FormField::F), WindowControl::FrequencyUnit);
    text += line(WindowControl::ResistanceLabel, controls_.FieldText(FormField::R), WindowControl::ResistanceUnit);
    text += line(WindowControl::CapacitanceLabel, controls_.FieldText(FormField::C), WindowControl::CapacitanceUnit);
    const std::string timing =
        TimingInWords(ReadTiming(controls_.FieldText(FormField::F), controls_.FieldText(FormField::R),
                                 controls_.FieldText(FormField::C), vdd, type),
                      DecimalSeparator());
    if (!timing.empty())
        text += "\n" + timing + "\n";
    if (!note_.empty())
        text += "\n" + note_ + "\n";
    return text;
}

// Returns the key the field should take, which is the verdict's and not necessarily the one typed,
// or '\0' to drop it.
char FormLogic::FilterKey(char key, FormField field)
{
    const KeyVerdict verdict = FilterValueKey(key, controls_.FieldText(field), DecimalSeparator());
    if (verdict.resetColors)
        ResetFieldColors();
    // A refused key that merits an explanation shows the hint; an accepted key or Escape clears
    // it. Any other refused key leaves the hint as it is.
    if (verdict.key == '\0' && ExplainsRefusal(key))
        controls_.ShowKeyHint(field, RefusedKeyHint(CaptionOf(UnitOf(FieldOf(field))), TypingExample(field),
                                                    DecimalSeparator()));
    else if (verdict.key != '\0' || key == kEscapeKey)
        controls_.ShowKeyHint(field, {});
    return verdict.key;
}

}  // namespace resonaut
