// Where a popup opens beside what it explains, and when the pointer lets it
// close.
#include "core/window/popup_place.h"

#include <gtest/gtest.h>

namespace resonaut {
namespace {

constexpr ScreenBox kScreen{0, 0, 1280, 800};
constexpr ScreenBox kField{100, 100, 80, 20};

TEST(PopupPlace, TheFirstSideWithRoomElseBelowOnTheScreen)
{
    struct Row {
        ScreenBox anchor;
        ScreenSize popup;
        PopupSides sides;
        ScreenPoint at;
    };
    for (const Row row : {
             Row{kField, {200, 50}, PopupSides::BelowFirst, {100, 122}},               // below, 2 px apart
             Row{kField, {200, 50}, PopupSides::RightFirst, {182, 100}},               // to the right
             Row{{100, 760, 80, 20}, {200, 50}, PopupSides::BelowFirst, {100, 708}},   // none below or right: above
             Row{{1200, 100, 80, 20}, {200, 50}, PopupSides::RightFirst, {998, 100}},  // none right or below: left
             Row{{0, 0, 1280, 800},
                 {200, 50},
                 PopupSides::BelowFirst,
                 {0, 750}},  // none anywhere: below, on the screen
         }) {
        const ScreenPoint at = PopupPlace(row.anchor, kScreen, row.popup, row.sides, 2);
        EXPECT_EQ(at.x, row.at.x);
        EXPECT_EQ(at.y, row.at.y);
    }
}

// A popup too big for any side of its control on a small or much enlarged
// screen (320 x 256 at 400 %): cut to the side that shows most of it, never
// over its control, on the screen.
TEST(PlacePopup, WholeWhereItFitsElseCutToTheSideWithTheMostRoom)
{
    constexpr ScreenBox kSmall{0, 0, 320, 256};
    struct Row {
        ScreenBox anchor;
        ScreenBox room;
        ScreenSize popup;
        PopupSides sides;
        ScreenPoint at;
        ScreenSize size;
    };
    for (const Row row : {
             Row{kField, kScreen, {200, 50}, PopupSides::BelowFirst, {100, 122}, {200, 50}},  // whole, below
             Row{kField, kScreen, {200, 50}, PopupSides::RightFirst, {182, 100}, {200, 50}},  // whole, right
             // The result's note on the small screen: below, the most room, as tall as that.
             Row{{12, 100, 296, 36}, kSmall, {316, 323}, PopupSides::BelowFirst, {4, 138}, {316, 118}},
             // Its field near the bottom: above, where there is more.
             Row{{12, 180, 296, 36}, kSmall, {316, 323}, PopupSides::BelowFirst, {4, 0}, {316, 178}},
             // As much room below as above: below, the first side.
             Row{{0, 100, 320, 20}, {0, 0, 320, 220}, {300, 150}, PopupSides::BelowFirst, {0, 122}, {300, 98}},
             // A picture's timing: more of it below than to the right.
             Row{{12, 40, 234, 136}, kSmall, {300, 200}, PopupSides::RightFirst, {12, 178}, {300, 78}},
             // A narrow tall popup beside a tall narrow control: to the right, cut to the screen's height.
             Row{{10, 0, 40, 256}, kSmall, {200, 400}, PopupSides::BelowFirst, {52, 0}, {200, 256}},
             // No side has room: as PopupPlace puts it, cut to the screen.
             Row{kSmall, kSmall, {400, 300}, PopupSides::BelowFirst, {0, 0}, {320, 256}},
         }) {
        const PopupPlacement placed = PlacePopup(row.anchor, row.room, row.popup, row.sides, 2);
        EXPECT_EQ(placed.at.x, row.at.x) << row.anchor.y;
        EXPECT_EQ(placed.at.y, row.at.y) << row.anchor.y;
        EXPECT_EQ(placed.size.width, row.size.width) << row.anchor.y;
        EXPECT_EQ(placed.size.height, row.size.height) << row.anchor.y;
        // On the screen, and clear of its control wherever any side has room.
        EXPECT_GE(placed.at.x, row.room.x);
        EXPECT_GE(placed.at.y, row.room.y);
        EXPECT_LE(placed.at.x + placed.size.width, row.room.x + row.room.width);
        EXPECT_LE(placed.at.y + placed.size.height, row.room.y + row.room.height);
        const bool covers =
            placed.at.x < row.anchor.x + row.anchor.width && row.anchor.x < placed.at.x + placed.size.width &&
            placed.at.y < row.anchor.y + row.anchor.height && row.anchor.y < placed.at.y + placed.size.height;
        EXPECT_EQ(covers, row.anchor.width == row.room.width && row.anchor.height == row.room.height);
    }
}

TEST(PopupPointerVerdict, StaysOnEitherLooksAgainOnTheWayClosesElsewhere)
{
    constexpr ScreenBox kNote{100, 122, 200, 50};
    struct Row {
        ScreenPoint pointer;
        bool anchorShown;
        PointerVerdict verdict;
    };
    for (const Row row : {
             Row{{110, 110}, true, PointerVerdict::Stay},       // on the field
             Row{{110, 110}, false, PointerVerdict::Close},     // on a hidden picture's place
             Row{{150, 150}, true, PointerVerdict::Stay},       // on the note
             Row{{150, 121}, true, PointerVerdict::LookAgain},  // in the 2-px gap
             Row{{305, 150}, true, PointerVerdict::LookAgain},  // just beside the note
             Row{{310, 150}, true, PointerVerdict::Close},      // beyond the slack
             Row{{500, 500}, true, PointerVerdict::Close},
         })
        EXPECT_EQ(PopupPointerVerdict(row.pointer, kField, row.anchorShown, kNote, 10), row.verdict)
            << row.pointer.x << "," << row.pointer.y;
}

}  // namespace
}  // namespace resonaut
