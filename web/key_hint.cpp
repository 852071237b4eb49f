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
    control_ = control;
    SetText(box_, hint);
    Place();
    expiry_.Start(kPopups.keyHintMilliseconds, [this] { Hide(); });
    announcer_.Announce(hint);
}

void KeyHint::FollowControl()
{
    if (Shown() && !control_.isNull())
        Place();
}

void KeyHint::Place() { ShowPopupBeside(box_, control_, PopupSides::BelowFirst); }

void KeyHint::Hide()
{
    expiry_.Stop();
    SetHidden(box_, true);
}

void KeyHint::FollowFocus(const val &focused)
{
    if (!Shown() || control_.isNull())
        return;
    if (!focused.isNull() && !focused.isUndefined() && control_.call<bool>("contains", focused))
        return;
    Hide();
}

}  // namespace resonaut::web
