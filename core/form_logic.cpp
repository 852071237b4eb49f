#include "core/form_logic.h"

#include "core/input_rules.h"
#include "core/number_text.h"
#include "core/oscillator.h"
#include "core/standard_parts.h"
#include "core/window_description.h"

namespace resonaut {

std::string ResultAnnouncement(FormField field, std::string_view value)
{
    const std::string_view name = Describe(FieldOf(field)).accessibleName;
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

int TypeChangeEvents(CircuitType before, CircuitType after) { return before == after ? 0 : 2; }

void FormLogic::FormCreate()
{
    last_ = Calculation::None;
    highlightColor_ = kMainWindow.resultColor;
    normalColor_ = kMainWindow.fieldColor;
    ResetFieldColors();
}

void FormLogic::ResetFieldColors()
{
    // The note on standard parts goes with the highlight.
    for (const FormField field : {FormField::F, FormField::C, FormField::R}) {
        controls_.SetFieldColor(field, normalColor_);
        controls_.SetFieldNote(field, {});
    }
}

void FormLogic::Calculate(FormField given, FormField result, Calculation calculation)
{
    const int vdd = controls_.Voltage();
    const CircuitType type = controls_.CheckedType();
    const std::string fText = controls_.FieldText(FormField::F);
    const std::string givenText = controls_.FieldText(given);
    const auto outcome = result == FormField::C ? CalcCapacitanceText(fText, givenText, vdd, type)
                                                : CalcResistanceText(fText, givenText, vdd, type);
    if (!outcome)
        return;
    // Everything the window shows of the result is made before any of it is
    // shown, so that nothing can leave the window half updated.
    const std::string note = StandardPartsNote(
        result == FormField::C ? ComputedPart::Capacitor : ComputedPart::Resistor, fText, givenText, vdd, type);
    const std::string announcement = ResultAnnouncement(result, *outcome);
    controls_.SetFieldText(result, *outcome);
    controls_.AnnounceResult(result, announcement);
    last_ = calculation;
    for (const FormField field : {FormField::F, FormField::C, FormField::R}) {
        controls_.SetFieldColor(field, field == result ? highlightColor_ : normalColor_);
        controls_.SetFieldNote(field, field == result ? note : std::string());
    }
}

void FormLogic::CalculateC() { Calculate(FormField::R, FormField::C, Calculation::Capacitance); }

void FormLogic::CalculateR() { Calculate(FormField::C, FormField::R, Calculation::Resistance); }

void FormLogic::RepeatLastCalculation()
{
    if (last_ == Calculation::Capacitance)
        CalculateC();
    else if (last_ == Calculation::Resistance)
        CalculateR();
}

void FormLogic::TypeChanged()
{
    const CircuitType checked = controls_.CheckedType();
    for (const WindowControl picture : {WindowControl::Type1Picture, WindowControl::Type2Picture})
        controls_.ShowPicture(picture, PictureShown(picture, checked));
    RepeatLastCalculation();
}

char FormLogic::FilterKey(char key, FormField field)
{
    const KeyVerdict verdict = FilterValueKey(key, controls_.FieldText(field), DecimalSeparator());
    if (verdict.resetColors)
        ResetFieldColors();
    return verdict.key;
}

}  // namespace resonaut
