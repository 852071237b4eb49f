#pragma once
// Where a popup opens beside what it explains, so that it covers neither
// that nor, where the screen allows, the fields beside it.

namespace resonaut {

struct ScreenBox {
    int x, y, width, height;
};
struct ScreenPoint {
    int x, y;
};
struct ScreenSize {
    int width, height;
};

// The order in which the sides of a control are tried: a picture's popup
// goes to its right first, a field's note below it, where the pointer can
// move straight onto it.
enum class PopupSides { RightFirst, BelowFirst };

// The popup's top-left corner: on the first side of `anchor` where it fits
// on `room` (right, below, left, above; or below, right, above, left);
// where none has room, below, moved onto `room` as far as it can be.
ScreenPoint PopupPlace(ScreenBox anchor, ScreenBox room, ScreenSize popup, PopupSides sides, int gap);

// A popup's place and the size it is shown at.
struct PopupPlacement {
    ScreenPoint at;
    ScreenSize size;
};

// Where a popup stands that may be taller or wider than any side of `anchor`
// has room for (a long note on a small or much enlarged screen): whole, where
// PopupPlace finds a side with room; else on the side, in the same order,
// whose room shows the most of it, cut to that room so that it scrolls inside
// itself and still covers nothing of `anchor`; where no side has any room,
// as PopupPlace puts it, cut to `room`.
PopupPlacement PlacePopup(ScreenBox anchor, ScreenBox room, ScreenSize popup, PopupSides sides, int gap);

// What a popup opened by the pointer does when the pointer may have left it
// or its control: it stays while the pointer is on either; within `slack`
// pixels around the popup (on the way across the gap) it looks again after
// the grace time; elsewhere it closes at once, so that a click beside it
// never lands on it. A hidden control counts as not pointed at.
enum class PointerVerdict { Stay, LookAgain, Close };
PointerVerdict PopupPointerVerdict(ScreenPoint pointer, ScreenBox anchor, bool anchorShown, ScreenBox popup, int slack);

}  // namespace resonaut
