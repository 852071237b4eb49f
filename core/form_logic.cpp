#include "core/form_logic.h"

#include "core/input_rules.h"
#include "core/number_text.h"
#include "core/oscillator.h"
#include "core/standard_parts.h"

namespace resonaut {

void FormLogic::FormCreate()
{
    calcMode_ = 0;
    highlightColor_ = 0xBBFFA4;
    normalColor_ = 0xFFFFFF;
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

void FormLogic::Calculate(FormField given, FormField result, std::int32_t mode)
{
    const int vdd = controls_.Voltage();
    const CircuitType type = controls_.Type1Checked() ? CircuitType::Type1 : CircuitType::Type2;
    const std::string fText = controls_.FieldText(FormField::F);
    const std::string givenText = controls_.FieldText(given);
    const auto outcome = result == FormField::C ? CalcCapacitanceText(fText, givenText, vdd, type)
                                                : CalcResistanceText(fText, givenText, vdd, type);
    if (!outcome)
        return;
    controls_.SetFieldText(result, *outcome);
    calcMode_ = mode;
    const std::string note = StandardPartsNote(
        result == FormField::C ? ComputedPart::Capacitor : ComputedPart::Resistor, fText, givenText, vdd, type);
    for (const FormField field : {FormField::F, FormField::C, FormField::R}) {
        controls_.SetFieldColor(field, field == result ? highlightColor_ : normalColor_);
        controls_.SetFieldNote(field, field == result ? note : std::string());
    }
}

void FormLogic::CalculateC() { Calculate(FormField::R, FormField::C, 1); }

void FormLogic::CalculateR() { Calculate(FormField::C, FormField::R, 2); }

void FormLogic::RepeatLastCalculation()
{
    if (calcMode_ == 1)
        CalculateC();
    else if (calcMode_ == 2)
        CalculateR();
}

void FormLogic::TypeChanged()
{
    controls_.SetType1PictureVisible(controls_.Type1Checked());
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
