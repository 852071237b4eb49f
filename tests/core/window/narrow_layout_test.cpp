// The window's controls in the narrow layout's grid: each row of the window
// a row of caption, value and unit, from the top, the left side's first.
#include "core/window/narrow_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace resonaut {
namespace {

using C = WindowControl;

TEST(NarrowLayout, EveryControlInItsRowColumnsAndSpan)
{
    struct Cell {
        WindowControl control;
        NarrowPlace place;
    };
    const Cell cells[] = {
        // The types, then the voltage beside the pictures, both at the window's top.
        {C::Type1, {1, 1, 1}},
        {C::Type2, {1, 2, 2}},
        {C::VoltageLabel, {2, 1, 1}},
        {C::Voltage, {2, 2, 1}},
        {C::VoltageUnit, {2, 3, 1}},
        // The three fields with their captions and units.
        {C::FrequencyLabel, {3, 1, 1}},
        {C::FrequencyField, {3, 2, 1}},
        {C::FrequencyUnit, {3, 3, 1}},
        {C::ResistanceLabel, {4, 1, 1}},
        {C::ResistanceField, {4, 2, 1}},
        {C::ResistanceUnit, {4, 3, 1}},
        {C::CapacitanceLabel, {5, 1, 1}},
        {C::CapacitanceField, {5, 2, 1}},
        {C::CapacitanceUnit, {5, 3, 1}},
        // Each alone on its row, the whole width.
        {C::CalculateC, {6, 1, 3}},
        {C::CalculateR, {7, 1, 3}},
        {C::Type1Picture, {8, 1, 3}},
        {C::Type2Picture, {8, 1, 3}},
        {C::Link, {9, 1, 3}},
    };
    std::set<WindowControl> checked;
    for (const Cell &cell : cells) {
        const NarrowPlace place = NarrowPlaceOf(cell.control);
        const std::string name(Describe(cell.control).objectName);
        EXPECT_EQ(place.row, cell.place.row) << name;
        EXPECT_EQ(place.column, cell.place.column) << name;
        EXPECT_EQ(place.span, cell.place.span) << name;
        EXPECT_LE(place.column + place.span - 1, kNarrowColumns) << name << " ends within the grid";
        checked.insert(cell.control);
    }
    EXPECT_EQ(checked.size(), static_cast<std::size_t>(kWindowControlCount)) << "every control has its cell";
}

}  // namespace
}  // namespace resonaut
