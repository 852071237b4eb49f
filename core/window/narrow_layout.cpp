#include "core/window/narrow_layout.h"

#include <algorithm>
#include <array>
#include <vector>

namespace resonaut {
namespace {

// The controls of one row of the window: on one side of the pictures, their
// boxes overlapping from top to bottom; or the pictures.
struct Row {
    bool pictures;
    int side;  // 0 left of the pictures, 1 beside them
    std::vector<const ControlDescription *> members;

    int Bottom() const
    {
        int bottom = kMainWindow.clientHeight;
        for (const ControlDescription *m : members)
            bottom = std::min(bottom, m->box.y + m->box.height);
        return bottom;
    }
};

bool Overlap(const Box &a, const Box &b) { return a.y < b.y + b.height && b.y < a.y + a.height; }

std::array<NarrowPlace, kWindowControlCount> Places()
{
    const auto controls = WindowControls();
    int pictureLeft = kMainWindow.clientWidth;
    for (const ControlDescription &c : controls)
        if (c.kind == ControlKind::Picture)
            pictureLeft = std::min(pictureLeft, c.box.x);
    std::vector<Row> rows;
    for (const ControlDescription &c : controls) {
        const bool picture = c.kind == ControlKind::Picture;
        const int side = c.box.x >= pictureLeft ? 1 : 0;
        const auto same = std::find_if(rows.begin(), rows.end(), [&](const Row &row) {
            if (row.pictures || picture)
                return row.pictures && picture;
            return row.side == side && std::any_of(row.members.begin(), row.members.end(),
                                                   [&](const ControlDescription *m) { return Overlap(m->box, c.box); });
        });
        if (same == rows.end())
            rows.push_back({picture, side, {&c}});
        else
            same->members.push_back(&c);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return a.Bottom() != b.Bottom() ? a.Bottom() < b.Bottom() : a.side < b.side;
    });
    std::array<NarrowPlace, kWindowControlCount> places{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Row &row = rows[r];
        std::stable_sort(row.members.begin(), row.members.end(),
                         [](const ControlDescription *a, const ControlDescription *b) { return a->box.x < b->box.x; });
        // A control alone on its row, and the pictures, take the whole row;
        // the last of a row takes what its row leaves.
        const bool whole = row.pictures || row.members.size() == 1;
        for (std::size_t i = 0; i < row.members.size(); ++i) {
            const int column = whole ? 1 : std::min(static_cast<int>(i) + 1, kNarrowColumns);
            const bool last = i + 1 == row.members.size();
            places[static_cast<std::size_t>(row.members[i]->control)] = {
                static_cast<int>(r) + 1, column, whole ? kNarrowColumns : (last ? kNarrowColumns + 1 - column : 1)};
        }
    }
    return places;
}

}  // namespace

NarrowPlace NarrowPlaceOf(WindowControl control)
{
    static const std::array<NarrowPlace, kWindowControlCount> places = Places();
    return places[static_cast<std::size_t>(control)];
}

}  // namespace resonaut
