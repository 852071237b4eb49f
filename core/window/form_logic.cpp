#include "core/window/form_logic.h"

#include "core/window/input_rules.h"
#include "core/number_text.h"
#include "core/oscillator.h"
#include "core/standard_parts.h"
#include "core/translation.h"
#include "core/window/window_description.h"

namespace resonaut {
namespace {

// The order in which the fields take their colours, as the form has always
// painted them: F, then C, then R.
constexpr FormField kColorOrder[] = {FormField::F, FormField::C, FormField::R};

}  // namespace

std::string ResultAnnouncement(FormField field, std::string_view value)
{
    // The quantity and its unit around the value, as a translator orders them.
    return FillIn(Translate(DescribeField(field).announcement), {value});
}

std::string PictureDescription(WindowControl picture, const TimingReading &timing, char decimalSeparator)
{
    std::string description = AccessibleDescriptionOf(picture);
    const std::string words = TimingInWords(timing, decimalSeparator);
    if (!words.empty())
        description += " " + words;
    return description;
}

void FormLogic::FormCreate()
{
    last_ = Calculation::None;
    type_ = controls_.CheckedType();
    // The windows make the pictures with the circuit's words alone.
    for (const TypeDescription &type : WindowTypes())
        pictureDescriptions_[static_cast<std::size_t>(type.type)] = AccessibleDescriptionOf(type.picture);
    highlightColor_ = kMainWindow.resultColor;
    normalColor_ = kMainWindow.fieldColor;
    ResetFieldColors();
}

void FormLogic::ResetFieldColors()
{
    // The note on standard parts goes with the highlight.
    resultField_.reset();
    note_.clear();
    noteBesideTiming_.clear();
    for (const FormField field : kColorOrder) {
        controls_.SetFieldColor(field, normalColor_);
        controls_.SetFieldNote(field, {});
    }
}

void FormLogic::Calculate(FormField given, FormField result, Calculation calculation, bool voltageTyping)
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
    const ComputedPart part = result == FormField::C ? ComputedPart::Capacitor : ComputedPart::Resistor;
    const std::string note = StandardPartsNote(part, fText, givenText, vdd, type);
    std::string noteBesideTiming = StandardPartsNote(part, fText, givenText, vdd, type, true);
    const std::string announcement = ResultAnnouncement(result, *outcome);
    // A word on a key is stale beside a new result; the voltage's own word
    // stays while typing goes on there, and its word on the limits while its
    // text stands.
    if (keyHint_ && !(keyHint_->control == WindowControl::Voltage && (keyHint_->limits || voltageTyping)))
        CloseKeyHint();
    controls_.SetFieldText(result, *outcome);
    UpdateTiming();
    controls_.AnnounceResult(result, announcement);
    last_ = calculation;
    resultField_ = result;
    note_ = note;
    noteBesideTiming_ = std::move(noteBesideTiming);
    for (const FormField field : kColorOrder) {
        controls_.SetFieldColor(field, field == result ? highlightColor_ : normalColor_);
        controls_.SetFieldNote(field, field == result ? note : std::string());
    }
}

void FormLogic::CalculateC() { Calculate(FormField::R, FormField::C, Calculation::Capacitance, false); }

void FormLogic::CalculateR() { Calculate(FormField::C, FormField::R, Calculation::Resistance, false); }

void FormLogic::RepeatLastCalculation() { Repeat(false); }

void FormLogic::Repeat(bool voltageTyping)
{
    if (last_ == Calculation::Capacitance)
        Calculate(FormField::R, FormField::C, Calculation::Capacitance, voltageTyping);
    else if (last_ == Calculation::Resistance)
        Calculate(FormField::C, FormField::R, Calculation::Resistance, voltageTyping);
}

void FormLogic::TypeClicked(const EventGuard &guard)
{
    const CircuitType checked = controls_.CheckedType();
    if (checked == type_)
        return;
    type_ = checked;
    controls_.ShowCheckedType(checked);
    for (int event = 0; event < 2; ++event)
        guard([this] { TypeChanged(); });
}

void FormLogic::TypeChanged()
{
    const CircuitType checked = controls_.CheckedType();
    for (const TypeDescription &type : WindowTypes())
        controls_.ShowPicture(type.picture, PictureShown(type.picture, checked));
    UpdateTiming();
    RepeatLastCalculation();
}

void FormLogic::VoltageChanged()
{
    // The word first: a repeated calculation that raises leaves it said.
    FollowVoltageLimits();
    UpdateTiming();
    Repeat(true);
}

// The results use a limit while the text still shows a voltage beyond it,
// until the focus leaves: said once the text cannot come back by typing on.
void FormLogic::FollowVoltageLimits()
{
    const int min = kMainWindow.minVoltage, max = kMainWindow.maxVoltage;
    if (const std::optional<int> used = SpinLimitUsed(controls_.VoltageText(), min, max)) {
        const std::string text = SpinLimitHint(CaptionOf(WindowControl::VoltageUnit), min, max, *used);
        // Said again only when it says something new: each showing is heard.
        if (!keyHint_ || !keyHint_->limits || keyHint_->text != text)
            ShowKeyHint(WindowControl::Voltage, text, true);
    } else if (keyHint_ && keyHint_->limits) {
        CloseKeyHint();
    }
}

void FormLogic::ShowKeyHint(WindowControl control, const std::string &text, bool limits)
{
    controls_.ShowKeyHint(control, text);
    keyHint_ = KeyHint{control, text, limits};
}

void FormLogic::CloseKeyHint()
{
    if (!keyHint_)
        return;
    const WindowControl control = keyHint_->control;
    keyHint_.reset();
    controls_.ShowKeyHint(control, {});
}

bool FormLogic::EscapePressed(const EventGuard &guard)
{
    const bool popups = controls_.PopupShown();
    if (!popups && !keyHint_)
        return false;
    guard([this, popups] {
        if (popups)
            controls_.ClosePopups();
        CloseKeyHint();
    });
    return true;
}

void FormLogic::FocusEntered(WindowControl control)
{
    if (Describe(control).kind == ControlKind::Picture)
        controls_.OpenTiming(control);
}

void FormLogic::FocusLeft(WindowControl control)
{
    if (keyHint_ && keyHint_->control == control)
        CloseKeyHint();
    if (Describe(control).kind == ControlKind::Picture)
        controls_.CloseTiming();
}

void FormLogic::KeyHintExpired() { keyHint_.reset(); }

void FormLogic::FieldEdited() { UpdateTiming(); }

void FormLogic::NumberSettingsChanged()
{
    LoadNumberSettings();
    UpdateTiming();
}

// The pictures' descriptions change only when their words do, so that screen
// readers hear of a change once.
void FormLogic::UpdateTiming()
{
    const TimingReading timing = ReadFieldsTiming(controls_.Voltage(), controls_.CheckedType());
    for (const TypeDescription &type : WindowTypes()) {
        std::string &said = pictureDescriptions_[static_cast<std::size_t>(type.type)];
        std::string description = PictureDescription(type.picture, timing, DecimalSeparator());
        if (description != said) {
            said = std::move(description);
            controls_.SetPictureDescription(type.picture, said);
        }
    }
    // With every field empty, only the circuit shows.
    controls_.ShowTiming(timing.anyText ? std::optional<TimingReading>(timing) : std::nullopt);
}

TimingReading FormLogic::ReadFieldsTiming(int vdd, CircuitType type) const
{
    return ReadTiming(controls_.FieldText(FormField::F), controls_.FieldText(FormField::R),
                      controls_.FieldText(FormField::C), vdd, type);
}

std::string FormLogic::ResultsTextFor(FormField field) const
{
    if (resultField_ != field)
        return {};
    const auto line = [](WindowControl label, const std::string &value, WindowControl unit) {
        return CaptionOf(label) + " " +
               (value.empty() ? std::string(Translate("(empty)")) : value + " " + CaptionOf(unit)) + "\n";
    };
    const CircuitType type = controls_.CheckedType();
    const int vdd = controls_.Voltage();
    std::string text = std::string(kMainWindow.title) + "\n";
    text += AccessibleNameOf(TypeButtonOf(type)) + "; " +
            line(WindowControl::VoltageLabel, std::to_string(vdd), WindowControl::VoltageUnit);
    for (const FieldDescription &f : WindowFields())
        text += line(f.label, controls_.FieldText(f.field), f.unit);
    const TimingReading reading = ReadFieldsTiming(vdd, type);
    const std::string timing = TimingInWords(reading, DecimalSeparator());
    if (!timing.empty())
        text += "\n" + timing + "\n";
    // The parts' timing, with the parts' warnings, stands for the note's.
    const std::string &note = reading.timing && reading.timing->fromParts ? noteBesideTiming_ : note_;
    if (!note.empty())
        text += "\n" + note + "\n";
    return text;
}

char FormLogic::FilterKey(char key, FormField field)
{
    const KeyVerdict verdict = FilterValueKey(key, controls_.FieldText(field), DecimalSeparator());
    if (verdict.resetColors)
        ResetFieldColors();
    // An accepted key leaves the word open: "4k7" typed quickly still reads it.
    if (verdict.key == '\0' && ExplainsRefusal(key)) {
        const std::string shortcut = ShortcutKeyHint(key);
        ShowKeyHint(FieldOf(field), shortcut.empty() ? RefusedKeyHint(CaptionOf(UnitOf(FieldOf(field))),
                                                                      TypingExample(field), DecimalSeparator())
                                                     : shortcut);
    } else if (key == kEscapeKey) {
        keyHint_.reset();
        controls_.ShowKeyHint(FieldOf(field), {});
    }
    return verdict.key;
}

void FormLogic::VoltageKeyRefused()
{
    ShowKeyHint(WindowControl::Voltage, RefusedSpinKeyHint(CaptionOf(WindowControl::VoltageUnit),
                                                           kMainWindow.minVoltage, kMainWindow.maxVoltage));
}

}  // namespace resonaut
