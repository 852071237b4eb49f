#pragma once

namespace resonaut::qt {
// What screen readers read of the window's fields, pictures and link. The toolkit's
// own interface for a line edit loops for good when asked for the word or
// sentence at the end of the text, reports each character as an attribute run
// of its own (a reader merging the runs speaks "540" for "5400"). The program
// answers for its line edits and its spin box itself: one line, one sentence
// and one paragraph are the whole text at every offset, and the text is one
// run. The captions before the fields are not their buddies: a buddy's label
// relation would stand in for the field's own name.

// Installs the interfaces for the program's line edits, its spin edit, its
// circuit pictures, its link and its result announcements; once, before the
// first of them is made.
void InstallAccessibility();

}  // namespace resonaut::qt
