/*
 * One box serves the logic's words and the page's own, told apart by own_. The closed_ callback
 * runs when a word of the logic's expires or gives way to the page's own, but not when the logic
 * closes it with an empty hint.
 */
#include "web/key_hint.h"

#include "core/window/window_description.h"
#include "web/hover_popup.h"

namespace resonaut::web {

// The live region says the word; the box is for the eye.
KeyHint::KeyHint(val &calculator, ResultAnnouncer &announcer)
    : box_(Create("div", "popup key-hint")), announcer_(announcer)
{
    box_.set("id", "KeyHint");
    SetAttribute(box_, "aria-hidden", "true");
    SetHidden(box_, true);
    Append(calculator, box_);
}

void KeyHint::Show(val control, const std::string &hint)
{
    if (hint.empty()) {
        Hide();
        return;
    }
    own_ = false;
    Open(control, hint);
}

void KeyHint::ShowOwn(val control, const std::string &words)
{
    // Read before own_ is set, since afterwards it could not be true.
    const bool replaced = Shown() && !own_;
    own_ = true;
    Open(control, words);
    if (replaced && closed_)
        closed_();
}

void KeyHint::CloseOwn()
{
    if (OwnShown())
        Hide();
}

void KeyHint::Open(val control, const std::string &words)
{
    control_ = control;
    // The words go in before placing, which depends on the box's size.
    SetText(box_, words);
    Place();
    expiry_.Start(kPopups.keyHintMilliseconds, [this] { Expire(); });
    announcer_.Announce(words);
}

void KeyHint::Expire()
{
    const bool logics = !own_;
    Hide();
    if (logics && closed_)
        closed_();
}

void KeyHint::FollowControl()
{
    if (Shown() && !control_.isNull())
        Place();
}

void KeyHint::Place() { ShowPopupBeside(box_, control_, PopupSides::BelowFirst); }

void KeyHint::Hide()
{
    // own_ keeps its value here, so OwnShown also asks whether the box is shown.
    expiry_.Stop();
    SetHidden(box_, true);
}

}  // namespace resonaut::web
