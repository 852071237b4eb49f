#pragma once
// A field's focus told to screen readers once, ahead of what its focus-in
// brings. A line edit moves its caret and selection as it takes the focus,
// and the toolkit announces the focus only after that; a reader that hears
// the caret first takes the field as presented already and says nothing of
// it, and one that hears the focus twice drops the first as a duplicate and
// the second as old news (Orca, after Tab from a field that was typed into).

class QWidget;

namespace resonaut::qt {

// Announces the focus of `widget` now, and drops the toolkit's own
// announcement of the same focus that follows within this focus-in.
void AnnounceFocusAhead(QWidget *widget);

}  // namespace resonaut::qt
