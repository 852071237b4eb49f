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

// The popup's top-left corner: to the right of `anchor` if it fits on
// `room`, else below it, else to its left, else above it; always moved onto
// `room` as far as it can be.
ScreenPoint PopupPlace(ScreenBox anchor, ScreenBox room, ScreenSize popup, int gap = 8);

}  // namespace resonaut
