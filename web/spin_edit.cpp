#include "web/spin_edit.h"

#include "core/window/input_rules.h"
#include "web/error_report.h"
#include "web/guard.h"

namespace resonaut::web {
namespace {

// A held arrow waits, then steps at its rate, as the desktop's spin box.
constexpr int kRepeatDelayMilliseconds = 500;
constexpr int kRepeatIntervalMilliseconds = 150;
// Page Up and Page Down step ten times as far.
constexpr int kPageSteps = 10;

val Arrow(const std::string &id, const std::string &className)
{
    val arrow = Create("span", "arrow " + className);
    arrow.set("id", id);
    SetAttribute(arrow, "aria-hidden", "true");
    return arrow;
}

}  // namespace

SpinEdit::SpinEdit(WindowControl control, int minimum, int maximum, int value)
    : frame_(Create("div", "control spin")), input_(Create("input", "spin-text")), minimum_(minimum), maximum_(maximum),
      value_(value)
{
    input_.set("type", std::string("text"));
    input_.set("inputMode", std::string("numeric"));
    input_.set("autocomplete", std::string("off"));
    input_.set("spellcheck", false);
    SetAttribute(input_, "role", "spinbutton");
    SetAttribute(input_, "aria-valuemin", std::to_string(minimum_));
    SetAttribute(input_, "aria-valuemax", std::to_string(maximum_));
    input_.set("value", SpinText(value_, minimum_, maximum_));
    val arrows = Create("div", "arrows");
    frame_.set("id", ControlId(control));
    input_.set("id", ControlId(control, ControlPart::Text));
    val up = Arrow(ControlId(control, ControlPart::UpArrow), "up");
    val down = Arrow(ControlId(control, ControlPart::DownArrow), "down");
    Append(arrows, up);
    Append(arrows, down);
    Append(frame_, input_);
    Append(frame_, arrows);
    ShowValue();
}

std::string SpinEdit::Text() const { return input_["value"].as<std::string>(); }

void SpinEdit::ShowValue()
{
    SetAttribute(input_, "aria-valuenow", std::to_string(value_));
    SetAttribute(input_, "aria-valuetext", Text());
}

void SpinEdit::OnText()
{
    value_ = SpinValueFromText(Text(), value_, minimum_, maximum_);
    ShowValue();
    if (changed_)
        changed_();
}

void SpinEdit::SetValue(int value)
{
    const std::string text = SpinText(value, minimum_, maximum_);
    if (Text() != text) {
        input_.set("value", text);
        OnText();
    }
}

void SpinEdit::StepBy(int steps)
{
    const std::optional<int> next = SpinStep(value_, steps, minimum_, maximum_);
    if (!next)
        return;
    input_.set("value", std::to_string(*next));
    input_.call<void>("select");
    OnText();
}

// Typed and composed characters pass the spin edit's rule; what it refuses
// is left out, and a printable one earns the word on what it takes.
void SpinEdit::BeforeInput(val event)
{
    const std::string kind = event["inputType"].as<std::string>();
    if (kind != "insertText" && kind != "insertCompositionText")
        return;
    const val data = event["data"];
    if (!data.isString())
        return;
    const std::string text = data.as<std::string>();
    std::string admitted;
    bool refused = false, explained = false;
    for (const char unit : text) {
        const auto byte = static_cast<unsigned char>(unit);
        if (byte >= 0x80 && byte < 0xC0)
            continue;  // inside a character outside ASCII, which is "?"
        const char typed = byte >= 0x80 ? '?' : static_cast<char>(byte);
        if (SpinKeyAdmitted(typed) && byte >= 0x20) {
            admitted += typed;
        } else {
            refused = true;
            explained = explained || ExplainsRefusal(typed);
        }
    }
    if (!refused)
        return;
    if (kind == "insertText") {
        event.call<void>("preventDefault");
        if (!admitted.empty()) {
            input_.call<void>("setRangeText", admitted, input_["selectionStart"], input_["selectionEnd"],
                              std::string("end"));
            OnText();
        }
    }
    if (explained && refused_)
        refused_();
}

void SpinEdit::Input(val event)
{
    if (event["isComposing"].as<bool>())
        return;
    OnText();
}

bool SpinEdit::KeyDown(const KeyPress &key)
{
    if (key.ctrl || key.alt || key.meta || key.shift)
        return false;
    int steps = 0;
    if (key.key == "ArrowUp")
        steps = 1;
    else if (key.key == "ArrowDown")
        steps = -1;
    else if (key.key == "PageUp")
        steps = kPageSteps;
    else if (key.key == "PageDown")
        steps = -kPageSteps;
    if (steps == 0)
        return false;
    StepBy(steps);
    return true;
}

// The text is rewritten to the value when the focus goes to another control
// of the page, not when the error dialog takes it or the browser's window
// loses it: the rewrite fires the change event, which must not run behind a
// dialog.
void SpinEdit::Focused(bool in)
{
    if (in || ErrorDialogShown() || !Document().call<bool>("hasFocus"))
        return;
    SetValue(value_);  // 99 becomes 15, an empty text the last value, 007 becomes 7
}

void SpinEdit::PageEvent(ControlPart part, const std::string &type, val event)
{
    switch (part) {
    case ControlPart::Text:
        if (type == "beforeinput")
            BeforeInput(event);
        else if (type == "input")
            Input(event);
        break;
    case ControlPart::UpArrow:
    case ControlPart::DownArrow:
        if (type == "pointerdown")
            ArrowPressed(part == ControlPart::UpArrow ? 1 : -1, event);
        else if (type == "pointerup" || type == "pointercancel" || type == "pointerleave")
            ArrowReleased();
        else if (type == "contextmenu")
            event.call<void>("preventDefault");  // a long press holds the arrow, it opens no menu
        break;
    case ControlPart::Whole: break;
    }
}

void SpinEdit::ArrowPressed(int steps, val event)
{
    if (event["button"].as<int>() != 0)
        return;
    event.call<void>("preventDefault");  // the focus stays in the text
    Focus(input_);
    StepBy(steps);
    if (!CalculatorEnded() && !ErrorDialogShown())
        repeat_.Start(kRepeatDelayMilliseconds, [this, steps] { Repeat(steps); });
}

void SpinEdit::Repeat(int steps)
{
    if (CalculatorEnded() || ErrorDialogShown())
        return;
    RunGuarded([this, steps] { StepBy(steps); });
    if (!CalculatorEnded() && !ErrorDialogShown())
        repeat_.Start(kRepeatIntervalMilliseconds, [this, steps] { Repeat(steps); });
}

void SpinEdit::ArrowReleased() { repeat_.Stop(); }

void SpinEdit::ComeToRest() { repeat_.Stop(); }

}  // namespace resonaut::web
