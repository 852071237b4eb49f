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
};

}  // namespace resonaut::web
