#pragma once
// The window on a narrow screen, a phone's: its controls stacked in a grid
// of three columns (caption, value, unit), one row for each of the window's
// rows in the order of their lower edges, the left side's before the right's,
// and the pictures in one cell, the one shown covering the other as in the
// window. Derived from the window's description, so that a control moved
// there moves here too.

#include "core/window/window_description.h"

namespace resonaut {

// A control's cell: its row and first column from 1, and how many columns
// it takes.
struct NarrowPlace {
    int row;
    int column;
    int span;
};

inline constexpr int kNarrowColumns = 3;

NarrowPlace NarrowPlaceOf(WindowControl control);

}  // namespace resonaut
