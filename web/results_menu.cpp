/*
 * Shows a one-item menu that copies the results text handed to Open. Copy closes the menu and
 * passes the text to the page's resonautEvents; the outcome comes back through Copied, which hands
 * its words to confirm_. The field stays remembered after closing, since the returning focus and
 * the confirmation both need it.
 */
#include "web/results_menu.h"

#include "core/translation.h"
#include "web/page_texts.h"
#include "core/window/window_description.h"
#include "web/guard.h"

#include <algorithm>

namespace resonaut::web {

ResultsMenu::ResultsMenu(val &calculator, std::function<void(val, const std::string &)> confirm)
    : box_(Create("div", "popup menu")), item_(Create("div", "menu-item")), confirm_(std::move(confirm))
{
    box_.set("id", "ResultsMenu");
    SetAttribute(box_, "role", "menu");
    item_.set("id", "CopyResults");
    SetAttribute(item_, "role", "menuitem");
    item_.set("tabIndex", -1);
    SetText(item_, std::string(Translate(kCopyResultsCaption)));
    Append(box_, item_);
    SetHidden(box_, true);
    Append(calculator, box_);
    OnClick("CopyResults", [this] {
        RunGuarded([this] { Copy(); });
        return true;
    });
    OnKeyDown("CopyResults", [this](const KeyPress &key) { return KeyDown(key); });
    OnFocus("CopyResults", [this](bool in) {
        if (!in)
            Close(false);  // the focus went elsewhere
    });
}

void ResultsMenu::Open(val field, const std::string &results, int x, int y)
{
    field_ = field;
    results_ = results;
    const PageBox at = BoxOf(field);
    // The right and bottom edges are outside: a field at x 10 with width 100 holds 10 to 109.
    const bool onField = x >= at.x && x < at.x + at.width && y >= at.y && y < at.y + at.height;
    if (!onField) {
        x = at.x;
        y = at.y + at.height + kPopups.gap;
    }
    ShowPlaced(box_, [x, y](int width, int height) {
        // In a viewport 400 wide, a menu of 150 asked for at 300 moves to 250. The inner max keeps
        // the upper bound from falling below 0, which clamp does not allow.
        return PagePoint{std::clamp(x, 0, std::max(0, ViewportWidth() - width)),
                         std::clamp(y, 0, std::max(0, ViewportHeight() - height))};
    });
    Focus(item_);
}

void ResultsMenu::Close(bool refocus)
{
    // The box is hidden before the focus moves, so the Close(false) set off by the item losing the
    // focus ends here.
    if (!Shown())
        return;
    SetHidden(box_, true);
    if (refocus && !field_.isNull())
        Focus(field_);
}

bool ResultsMenu::KeyDown(const KeyPress &key)
{
    if (key.key == "Enter" || key.key == " ") {
        RunGuarded([this] { Copy(); });
        return true;
    }
    if (key.key == "Escape" || key.key == "Tab") {
        Close(true);
        return true;
    }
    return key.key == "ArrowUp" || key.key == "ArrowDown" || key.key == "Home" || key.key == "End";
}

void ResultsMenu::Copy()
{
    Close(true);
    val::global("resonautEvents").call<void>("copy", results_);
}

void ResultsMenu::Copied(bool done)
{
    if (confirm_ && !field_.isNull())
        confirm_(field_, std::string(Translate(done ? kResultsCopied : kResultsNotCopied)));
}

}  // namespace resonaut::web
