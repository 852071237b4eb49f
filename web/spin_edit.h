#pragma once
// The supply voltage's spin edit: a text input with the spinbutton role,
// whose value follows its text as it is typed (the core's reading), stepped
// by Up, Down, Page Up and Page Down and by two arrows that repeat while
// held and stop when a dialog comes.

#include "web/control_ids.h"
#include "web/dom.h"

#include <functional>
#include <string>

namespace resonaut::web {

class SpinEdit {
public:
    // The spin edit of `control`: its box, its text and its arrows by the
    // control's ids.
    SpinEdit(WindowControl control, int minimum, int maximum, int value);

    val &Frame() { return frame_; }  // the control's box: the input and its arrows
    val &Element() { return input_; }
    int Value() const { return value_; }
    std::string Text() const;

    // After every change of the text; the value already follows it.
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // A printable character was refused.
    void SetRefused(std::function<void()> refused) { refused_ = std::move(refused); }

    // An event of the page's dispatcher that came to a part of it.
    void PageEvent(ControlPart part, const std::string &type, val event);
    bool KeyDown(const KeyPress &key);
    void Focused(bool in);
    // Whatever holds the arrow stops.
    void ComeToRest();

private:
    void BeforeInput(val event);
    void Input(val event);
    // An arrow, one step up (+1) or down (-1).
    void ArrowPressed(int steps, val event);
    void ArrowReleased();
    void SetValue(int value);
    void StepBy(int steps);
    void OnText();
    void Repeat(int steps);
    void ShowValue();

    val frame_;
    val input_;
    int minimum_, maximum_, value_;
    std::function<void()> changed_;
    std::function<void()> refused_;
    Timer repeat_;
};

}  // namespace resonaut::web
