#include "web/note_popup.h"

namespace resonaut::web {

// The field's description already says the note: the popup is for the eye,
// and for the keyboard where it scrolls. Leaving it closes it; Escape goes
// back to its field.
NotePopup::NotePopup(val &calculator) : HoverPopup(calculator, "NotePopup", "note")
{
    SetAttribute(box_, "aria-hidden", "true");
    OnFocus("NotePopup", [this](bool in) {
        if (!in)
            Hide();
    });
    OnKeyDown("NotePopup", [this](const KeyPress &key) {
        if (key.key != "Escape" || key.ctrl || key.alt || key.shift || key.meta)
            return false;
        val field = Anchor();
        Hide();
        if (!field.isNull())
            Focus(field);
        return true;
    });
}

bool NotePopup::Scrolls() const { return Shown() && box_["scrollHeight"].as<int>() > box_["clientHeight"].as<int>(); }

void NotePopup::ShowNote(val field, const std::string &note, bool pinned)
{
    if (note.empty()) {
        Hide();
        return;
    }
    SetText(box_, note);
    ShowBeside(field, PopupSides::BelowFirst, pinned);
    // A note that scrolls is the next stop after its field, and read there.
    if (Scrolls()) {
        field.call<void>("after", box_);
        box_.set("tabIndex", 0);
        RemoveAttribute(box_, "aria-hidden");
        SetAttribute(box_, "role", "note");
    } else {
        RemoveAttribute(box_, "tabindex");
        RemoveAttribute(box_, "role");
        SetAttribute(box_, "aria-hidden", "true");
    }
}

std::string NotePopup::Text() const { return box_["textContent"].as<std::string>(); }

}  // namespace resonaut::web
