/*
 * Chooses the top-left corner of a popup by testing four places around the anchor in a fixed order
 * and taking the first where the whole popup lies inside the room. The final clamp moves a place
 * only when none of the four fits.
 */
#include "core/popup_place.h"

#include <algorithm>

namespace resonaut {
namespace {

bool Fits(ScreenPoint at, ScreenSize popup, ScreenBox room)
{
    return at.x >= room.x && at.y >= room.y && at.x + popup.width <= room.x + room.width &&
           at.y + popup.height <= room.y + room.height;
}

}  // namespace

ScreenPoint PopupPlace(ScreenBox anchor, ScreenBox room, ScreenSize popup, int gap)
{
    const ScreenPoint tries[] = {
        {anchor.x + anchor.width + gap, anchor.y},   // right
        {anchor.x, anchor.y + anchor.height + gap},  // below
        {anchor.x - gap - popup.width, anchor.y},    // left
        {anchor.x, anchor.y - gap - popup.height},   // above
    };
    ScreenPoint at = tries[0];
    for (const ScreenPoint &place : tries)
        if (Fits(place, popup, room)) {
            at = place;
            break;
        }
    if (!Fits(at, popup, room)) {
        // Nothing fits whole: below, pulled onto the screen.
        at = tries[1];
    }
    // The inner max keeps the upper bound from dropping below the lower one, as std::clamp
    // requires; a popup 500 wide in a room 400 wide at x = 0 gets the bounds 0 and 0.
    at.x = std::clamp(at.x, room.x, std::max(room.x, room.x + room.width - popup.width));
    at.y = std::clamp(at.y, room.y, std::max(room.y, room.y + room.height - popup.height));
    return at;
}

}  // namespace resonaut
