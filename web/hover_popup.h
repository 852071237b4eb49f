#pragma once
// What the note and the timing popups share: beside a control, placed by the
// core's rule, staying while the pointer is on either or crossing between
// them, closed by a tap elsewhere.

#include "core/window/popup_place.h"
#include "web/dom.h"

#include <string>

namespace resonaut::web {

// How long the pointer rests on a control before its popup opens.
inline constexpr int kRestMilliseconds = 500;

// Where the pointer was last seen over the page, in CSS pixels.
void PointerMoved(int x, int y);

// Shows `box` beside `anchor` by the core's rule: on the first of `sides`
// with room for it, a gap away; where none has, cut to the side with the
// most room, scrolling inside itself.
void ShowPopupBeside(val &box, const val &anchor, PopupSides sides);

class HoverPopup {
public:
    HoverPopup(val &calculator, const std::string &id, const std::string &className);
    virtual ~HoverPopup() = default;

    // `pinned`: opened from the keyboard or by a tap, so that the pointer
    // leaving does not close it.
    void ShowBeside(val anchor, PopupSides sides, bool pinned);
    void Hide();
    // Placed again beside its control, which the page moved.
    void FollowAnchor();
    bool Shown() const { return !IsHidden(box_); }
    bool Pinned() const { return pinned_; }
    const val &Anchor() const { return anchor_; }
    // The pointer left the popup or its control.
    void HideUnlessPointed();
    // Whether a press at `target` lands on the popup or its control.
    bool Holds(const val &target) const;
    // A press at `target`, anywhere on the page: one elsewhere closes it.
    void PressedAt(const val &target);
    bool Is(const val &element) const { return box_.strictlyEquals(element); }
    val &Box() { return box_; }

protected:
    val box_;

private:
    void HideIfUnpointed();
    void Place();

    val anchor_ = val::null();
    bool pinned_ = false;
    PopupSides sides_ = PopupSides::BelowFirst;
    Timer grace_;
};

}  // namespace resonaut::web
