#include "web/value_field.h"

#include "core/window/input_rules.h"
#include "web/accessibility.h"
#include "web/note_popup.h"
#include "web/results_menu.h"

#include <string>

namespace resonaut::web {
namespace {

// The code points of a JavaScript string, in order.
std::u32string CodePoints(const val &text)
{
    std::u32string points;
    if (!text.isString())
        return points;
    const int length = text["length"].as<int>();
    for (int i = 0; i < length;) {
        const auto point = text.call<val>("codePointAt", i).as<unsigned>();
        points.push_back(static_cast<char32_t>(point));
        i += point > 0xFFFF ? 2 : 1;
    }
    return points;
}

// The control character a Ctrl+letter types, for the shortcuts the key
// rules know: select all, copy, paste, cut, undo and redo.
char ControlCharacter(const KeyPress &key)
{
    if (!key.ctrl || key.alt || key.meta || key.key.size() != 1)
        return '\0';
    const char letter = static_cast<char>(key.key[0] | 0x20);
    switch (letter) {
    case 'a':
    case 'c':
    case 'v':
    case 'x':
    case 'y':
    case 'z': return static_cast<char>(letter - 'a' + 1);
    default: return '\0';
    }
}

}  // namespace

ValueField::ValueField(val element, NotePopup &notes, ResultsMenu &menu)
    : element_(std::move(element)), notes_(notes), menu_(menu)
{
}

std::string ValueField::Text() const { return element_["value"].as<std::string>(); }

void ValueField::SetText(const std::string &text) { element_.set("value", text); }

// The note is the field's description too; an open note follows a new one.
void ValueField::SetNote(const std::string &note)
{
    note_ = note;
    SetAccessibleDescription(element_, note);
    if (notes_.Shown() && notes_.Anchor().strictlyEquals(element_) && notes_.Text() != note)
        notes_.ShowNote(element_, note, notes_.Pinned());
}

void ValueField::ShowNote(bool pinned)
{
    if (!note_.empty())
        notes_.ShowNote(element_, note_, pinned);
}

// A key closes the note; the focus leaving closes only one the keyboard opened.
void ValueField::DismissNote(bool focusLeft)
{
    if (notes_.Shown() && notes_.Anchor().strictlyEquals(element_) && (!focusLeft || notes_.Pinned()))
        notes_.Hide();
}

void ValueField::Type(char typed)
{
    const char key = filter_ ? filter_(typed) : typed;
    if (key == kBackspaceKey) {
        const int start = element_["selectionStart"].as<int>(), end = element_["selectionEnd"].as<int>();
        if (start != end)
            element_.call<void>("setRangeText", std::string(), start, end, std::string("end"));
        else if (start > 0)
            element_.call<void>("setRangeText", std::string(), start - 1, start, std::string("end"));
    } else if (static_cast<unsigned char>(key) >= 0x20 && key != 0x7f) {
        element_.call<void>("setRangeText", std::string(1, key), element_["selectionStart"], element_["selectionEnd"],
                            std::string("end"));
    }
    // NUL and other control characters insert nothing.
}

void ValueField::PageEvent(const std::string &type, val event)
{
    if (type == "beforeinput")
        BeforeInput(event);
    else if (type == "input")
        Input(event);
    else if (type == "compositionstart")
        CompositionStart();
    else if (type == "compositionend")
        CompositionEnd(event);
    else if (type == "contextmenu")
        ContextMenu(event);
    else if (type == "pointerenter")
        PointerEntered(event);
    else if (type == "pointerleave")
        PointerLeft();
    else if (type == "pointerup" && event["pointerType"].as<std::string>() != "mouse")
        Tapped();
}

// What the browser is about to put in the field: typed text goes through
// the filter one character at a time; a paste, a drop or autofill goes in as
// it is, and the calculation reports what it cannot read.
void ValueField::BeforeInput(val event)
{
    const std::string kind = event["inputType"].as<std::string>();
    if (kind == "insertText") {
        event.call<void>("preventDefault");
        DismissNote(false);
        const std::string before = Text();
        for (const char32_t point : CodePoints(event["data"]))
            Type(TypedCharacterOf(point));
        if (Text() != before && edited_)
            edited_();
        return;
    }
    if (kind == "insertLineBreak" || kind == "insertParagraph") {
        event.call<void>("preventDefault");
        return;
    }
    if (kind == "deleteContentBackward") {
        // Backspace is a character to the filter, which lets it pass.
        const char key = filter_ ? filter_(kBackspaceKey) : kBackspaceKey;
        if (key != kBackspaceKey)
            event.call<void>("preventDefault");
        return;
    }
    if (kind == "deleteWordBackward" || kind == "deleteSoftLineBackward" || kind == "deleteHardLineBackward") {
        // Ctrl+Backspace types DEL, which the filter refuses.
        if (!filter_ || filter_('\x7f') == '\0')
            event.call<void>("preventDefault");
        return;
    }
    // Undo from the browser's menu of the field works as the desktop's menu
    // entry does; Ctrl+Z never gets here, the key rules take it.
}

void ValueField::Input(val event)
{
    if (event["isComposing"].as<bool>() || composing_)
        return;  // an unfinished composition is typed when it ends
    if (edited_)
        edited_();
}

void ValueField::CompositionStart()
{
    composing_ = true;
    composingFrom_ = Text();
    composingStart_ = element_["selectionStart"].as<int>();
    composingEnd_ = element_["selectionEnd"].as<int>();
}

// The committed text replaces what the composition showed, typed character
// by character under the rule for keys.
void ValueField::CompositionEnd(val event)
{
    if (!composing_)
        return;
    composing_ = false;
    element_.set("value", composingFrom_);
    element_.call<void>("setSelectionRange", composingStart_, composingEnd_);
    for (const char32_t point : CodePoints(event["data"]))
        Type(TypedCharacterOf(point));
    if (Text() != composingFrom_ && edited_)
        edited_();
}

bool ValueField::KeyDown(const KeyPress &key)
{
    if (key.key != "Shift" && key.key != "Control" && key.key != "Alt" && key.key != "Meta" && key.key != "Tab")
        DismissNote(false);
    if (const char control = ControlCharacter(key); control != '\0') {
        if (control == kSelectAllKey && SelectsWholeText(FieldMoment::SelectAllPressed))
            element_.call<void>("select");
        Type(control);
        return true;
    }
    if (key.ctrl || key.alt || key.meta)
        return false;
    if (key.key == "Escape") {
        Type(kEscapeKey);
        return true;
    }
    if (key.key == "Enter") {
        Type('\r');
        return true;
    }
    return false;
}

bool ValueField::KeyUp(const KeyPress &key)
{
    if (key.key == "Enter" && SelectsWholeText(FieldMoment::ReturnReleased))
        element_.call<void>("select");
    return false;
}

void ValueField::Focused(bool in, bool byTab)
{
    if (!in) {
        // Tab goes on into the note where it scrolls.
        if (!(byTab && notes_.Scrolls() && notes_.Anchor().strictlyEquals(element_)))
            DismissNote(true);
        return;
    }
    if (byTab && SelectsWholeText(FieldMoment::EnteredByTab))
        element_.call<void>("select");
    if (byTab)
        ShowNote(true);
}

bool ValueField::MouseButton(bool down, int button)
{
    if (button != 0)
        return false;
    if (down) {
        selectOnRelease_ = !HasFocus(element_);
        return false;
    }
    if (SelectsWholeText(FieldMoment::LeftRelease, selectOnRelease_))
        element_.call<void>("select");
    selectOnRelease_ = false;
    return false;
}

// The field's menu: the browser's own, but for "Copy results" while the
// field holds the result.
void ValueField::ContextMenu(val event)
{
    const std::string results = results_ ? results_() : std::string();
    if (results.empty())
        return;
    event.call<void>("preventDefault");
    rest_.Stop();
    notes_.Hide();
    menu_.Open(element_, results, event["clientX"].as<int>(), event["clientY"].as<int>());
}

void ValueField::PointerEntered(val event)
{
    if (event["pointerType"].as<std::string>() != "mouse")
        return;
    rest_.Start(kRestMilliseconds, [this] {
        if (!menu_.Shown())
            ShowNote(false);
    });
}

void ValueField::PointerLeft()
{
    rest_.Stop();
    notes_.HideUnlessPointed();
}

void ValueField::Tapped() { ShowNote(true); }

}  // namespace resonaut::web
