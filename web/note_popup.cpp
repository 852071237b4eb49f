#include "web/note_popup.h"

namespace resonaut::web {

// The field's description already says the note: the popup is for the eye.
NotePopup::NotePopup(val &calculator) : HoverPopup(calculator, "NotePopup", "note")
{
    SetAttribute(box_, "aria-hidden", "true");
}

void NotePopup::ShowNote(val field, const std::string &note, bool pinned)
{
    if (note.empty()) {
        Hide();
        return;
    }
    SetText(box_, note);
    ShowBeside(field, PopupSides::BelowFirst, pinned);
}

std::string NotePopup::Text() const { return box_["textContent"].as<std::string>(); }

}  // namespace resonaut::web
