#include "core/window/popup_place.h"

#include <algorithm>

namespace resonaut {
namespace {

bool Fits(ScreenPoint at, ScreenSize popup, ScreenBox room)
{
    return at.x >= room.x && at.y >= room.y && at.x + popup.width <= room.x + room.width &&
           at.y + popup.height <= room.y + room.height;
}

}  // namespace

ScreenPoint PopupPlace(ScreenBox anchor, ScreenBox room, ScreenSize popup, PopupSides sides, int gap)
{
    const ScreenPoint right{anchor.x + anchor.width + gap, anchor.y};
    const ScreenPoint below{anchor.x, anchor.y + anchor.height + gap};
    const ScreenPoint left{anchor.x - gap - popup.width, anchor.y};
    const ScreenPoint above{anchor.x, anchor.y - gap - popup.height};
    const bool rightFirst = sides == PopupSides::RightFirst;
    const ScreenPoint tries[] = {rightFirst ? right : below, rightFirst ? below : right, rightFirst ? left : above,
                                 rightFirst ? above : left};
    ScreenPoint at = below;  // where nothing fits whole: below, pulled onto the screen
    for (const ScreenPoint &place : tries)
        if (Fits(place, popup, room)) {
            at = place;
            break;
        }
    at.x = std::clamp(at.x, room.x, std::max(room.x, room.x + room.width - popup.width));
    at.y = std::clamp(at.y, room.y, std::max(room.y, room.y + room.height - popup.height));
    return at;
}

PointerVerdict PopupPointerVerdict(ScreenPoint pointer, ScreenBox anchor, bool anchorShown, ScreenBox popup, int slack)
{
    const auto contains = [&pointer](ScreenBox box) {
        return pointer.x >= box.x && pointer.x < box.x + box.width && pointer.y >= box.y &&
               pointer.y < box.y + box.height;
    };
    if ((anchorShown && contains(anchor)) || contains(popup))
        return PointerVerdict::Stay;
    if (contains({popup.x - slack, popup.y - slack, popup.width + 2 * slack, popup.height + 2 * slack}))
        return PointerVerdict::LookAgain;
    return PointerVerdict::Close;
}

}  // namespace resonaut
