/*
 * Works out where a popup stands beside an anchor, and what becomes of it as the pointer moves.
 * PlacePopup asks PopupPlace for a whole placement first, and measures the room on each side only
 * when that answer leaves the room or covers the anchor. PopupPointerVerdict stands apart from
 * both and judges the boxes its caller passes in. No state is kept between calls, so each result
 * depends on the arguments alone.
 */
#include "core/window/popup_place.h"

#include <algorithm>
#include <optional>

namespace resonaut {
namespace {

bool Fits(ScreenPoint at, ScreenSize popup, ScreenBox room)
{
    // Edges may coincide: a popup 80 wide at x 220 still fits a room that runs from 0 to 300.
    return at.x >= room.x && at.y >= room.y && at.x + popup.width <= room.x + room.width &&
           at.y + popup.height <= room.y + room.height;
}

bool Overlap(ScreenBox a, ScreenBox b)
{
    // The comparisons are strict, so boxes that merely share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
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
    // std::clamp needs its upper bound not to be below its lower one, which std::max ensures. A
    // popup wider than the room is therefore pinned to the room's left edge and runs out on the
    // right.
    at.x = std::clamp(at.x, room.x, std::max(room.x, room.x + room.width - popup.width));
    at.y = std::clamp(at.y, room.y, std::max(room.y, room.y + room.height - popup.height));
    return at;
}

PopupPlacement PlacePopup(ScreenBox anchor, ScreenBox room, ScreenSize popup, PopupSides sides, int gap)
{
    // The fallback may fit the room yet cover the anchor, hence the Overlap test. In a room of 200
    // by 100 at 0, 0, with an anchor of 40 by 20 at 80, 40, a gap of 2 and a popup of 150 by 60,
    // it is pulled to 50, 40, over the anchor.
    const ScreenPoint whole = PopupPlace(anchor, room, popup, sides, gap);
    if (Fits(whole, popup, room) && !Overlap({whole.x, whole.y, popup.width, popup.height}, anchor))
        return {whole, popup};
    // Each side's room, clear of the anchor by the gap, in the order the sides are tried.
    enum class Side { Right, Below, Left, Above };
    // A width or height here is negative when the anchor stands too near that edge; shownIn turns
    // it into 0.
    const auto roomOn = [&](Side side) -> ScreenBox {
        const int anchorRight = anchor.x + anchor.width + gap, anchorBottom = anchor.y + anchor.height + gap;
        switch (side) {
        case Side::Right: return {anchorRight, room.y, room.x + room.width - anchorRight, room.height};
        case Side::Below: return {room.x, anchorBottom, room.width, room.y + room.height - anchorBottom};
        case Side::Left: return {room.x, room.y, anchor.x - gap - room.x, room.height};
        case Side::Above: return {room.x, room.y, room.width, anchor.y - gap - room.y};
        }
        return room;
    };
    const auto shownIn = [&popup](ScreenBox box) {
        return ScreenSize{std::clamp(popup.width, 0, std::max(0, box.width)),
                          std::clamp(popup.height, 0, std::max(0, box.height))};
    };
    const bool rightFirst = sides == PopupSides::RightFirst;
    const Side order[] = {rightFirst ? Side::Right : Side::Below, rightFirst ? Side::Below : Side::Right,
                          rightFirst ? Side::Left : Side::Above, rightFirst ? Side::Above : Side::Left};
    std::optional<Side> best;
    long bestArea = 0;
    for (const Side side : order) {
        const ScreenSize size = shownIn(roomOn(side));
        const long area = static_cast<long>(size.width) * size.height;
        // A tie keeps the side tried earlier, and a side with no area is never chosen. In the
        // example above, right shows 78 by 60, or 4680, and below shows 150 by 38, or 5700, which
        // the equal area above does not replace.
        if (area > bestArea) {
            best = side;
            bestArea = area;
        }
    }
    if (!best)
        return {whole, shownIn(room)};
    const ScreenBox box = roomOn(*best);
    const ScreenSize size = shownIn(box);
    ScreenPoint at{anchor.x, anchor.y};
    switch (*best) {
    case Side::Right: at.x = box.x; break;
    case Side::Below: at.y = box.y; break;
    // Left and above count back from the anchor by the cut size, not the wanted one, so the popup
    // ends exactly one gap short of the anchor.
    case Side::Left: at.x = anchor.x - gap - size.width; break;
    case Side::Above: at.y = anchor.y - gap - size.height; break;
    }
    // Along its side, moved onto the screen.
    at.x = std::clamp(at.x, box.x, std::max(box.x, box.x + box.width - size.width));
    at.y = std::clamp(at.y, box.y, std::max(box.y, box.y + box.height - size.height));
    return {at, size};
}

PointerVerdict PopupPointerVerdict(ScreenPoint pointer, ScreenBox anchor, bool anchorShown, ScreenBox popup, int slack)
{
    const auto contains = [&pointer](ScreenBox box) {
        return pointer.x >= box.x && pointer.x < box.x + box.width && pointer.y >= box.y &&
               pointer.y < box.y + box.height;
    };
    if ((anchorShown && contains(anchor)) || contains(popup))
        return PointerVerdict::Stay;
    // The box grows on both sides, hence twice the slack: a popup 100 wide at x 50 with a slack of
    // 10 reaches from 40 up to, but not including, 160.
    if (contains({popup.x - slack, popup.y - slack, popup.width + 2 * slack, popup.height + 2 * slack}))
        return PointerVerdict::LookAgain;
    return PointerVerdict::Close;
}

}  // namespace resonaut
