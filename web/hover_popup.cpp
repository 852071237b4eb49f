/*
 * Places popups beside their anchors and decides when the pointer's leaving closes them.
 * PointerMoved keeps one position shared by all popups, and the closing check compares it with the
 * current boxes of popup and anchor, so the position must be brought up to date before
 * HideUnlessPointed is called.
 */
#include "web/hover_popup.h"

#include "core/window/window_description.h"

namespace resonaut::web {
namespace {

// Outside the viewport, whose corner is 0,0, until the first move is reported.
ScreenPoint gPointer{-1, -1};

ScreenBox ScreenBoxOf(const PageBox &b) { return {b.x, b.y, b.width, b.height}; }

}  // namespace

void PointerMoved(int x, int y) { gPointer = {x, y}; }

void ShowPopupBeside(val &box, const val &anchor, PopupSides sides)
{
    ShowPlacedWithin(box, [&anchor, sides](int width, int height) {
        const PopupPlacement placed = PlacePopup(ScreenBoxOf(BoxOf(anchor)), {0, 0, ViewportWidth(), ViewportHeight()},
                                                 {width, height}, sides, kPopups.gap);
        return PageBox{placed.at.x, placed.at.y, placed.size.width, placed.size.height};
    });
}

HoverPopup::HoverPopup(val &calculator, const std::string &id, const std::string &className)
    : box_(Create("div", "popup " + className))
{
    box_.set("id", id);
    SetHidden(box_, true);
    Append(calculator, box_);
}

void HoverPopup::ShowBeside(val anchor, PopupSides sides, bool pinned)
{
    anchor_ = anchor;
    pinned_ = pinned;
    sides_ = sides;
    // A check still waiting from an earlier showing would look at the pointer without asking about
    // pinned_, and could close even a popup opened from the keyboard.
    grace_.Stop();
    Place();
}

void HoverPopup::FollowAnchor()
{
    if (Shown() && !anchor_.isNull())
        Place();
}

void HoverPopup::Place() { ShowPopupBeside(box_, anchor_, sides_); }

void HoverPopup::Hide()
{
    grace_.Stop();
    SetHidden(box_, true);
    pinned_ = false;
}

void HoverPopup::HideUnlessPointed()
{
    if (Shown() && !pinned_)
        HideIfUnpointed();
}

void HoverPopup::HideIfUnpointed()
{
    // An anchor taken off the page or hidden has no usable box, so the rule is told that it is not
    // shown.
    const bool anchorShown = !anchor_.isNull() && anchor_["isConnected"].as<bool>() && !IsHidden(anchor_);
    const ScreenBox anchor = anchorShown ? ScreenBoxOf(BoxOf(anchor_)) : ScreenBox{0, 0, 0, 0};
    switch (PopupPointerVerdict(gPointer, anchor, anchorShown, ScreenBoxOf(BoxOf(box_)), kPopups.slack)) {
    case PointerVerdict::Stay: break;
    // The timer runs this same check again with the pointer's position at that time, so it may
    // wait more than once before it stays or closes.
    case PointerVerdict::LookAgain: grace_.Start(kPopups.graceMilliseconds, [this] { HideIfUnpointed(); }); break;
    case PointerVerdict::Close: Hide(); break;
    }
}

void HoverPopup::PressedAt(const val &target)
{
    if (Shown() && !Holds(target))
        Hide();
}

bool HoverPopup::Holds(const val &target) const
{
    // A press without a target counts as elsewhere, so PressedAt closes the popup.
    if (target.isNull() || target.isUndefined())
        return false;
    return box_.call<bool>("contains", target) || (!anchor_.isNull() && anchor_.call<bool>("contains", target));
}

}  // namespace resonaut::web
