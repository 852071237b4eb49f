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
