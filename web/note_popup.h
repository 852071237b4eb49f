#pragma once
// The result's note below its field, under the resting pointer, from the
// keyboard or by a tap.

#include "web/hover_popup.h"

namespace resonaut::web {

class NotePopup : public HoverPopup {
public:
    explicit NotePopup(val &calculator);
    void ShowNote(val field, const std::string &note, bool pinned);
    std::string Text() const;
    // Whether the note is cut to its room and scrolls: Tab from its field
    // then goes into it, where the keys scroll it.
    bool Scrolls() const;
};

}  // namespace resonaut::web
