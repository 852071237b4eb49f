#pragma once
// A value field: a text input whose typed and composed characters pass the
// core's key filter, which selects its whole text at the core's moments,
// shows its note below it and, while it holds the result, offers "Copy
// results" in its menu.

#include "web/dom.h"

#include <functional>
#include <string>

namespace resonaut::web {

class NotePopup;
class ResultsMenu;

class ValueField {
public:
    ValueField(val element, NotePopup &notes, ResultsMenu &menu);

    // The key filter: the character the field receives for one typed, NUL
    // when refused.
    void SetKeyFilter(std::function<char(char)> filter) { filter_ = std::move(filter); }
    // The user changed the text (typing, a paste, a drop, autofill).
    void SetEdited(std::function<void()> edited) { edited_ = std::move(edited); }
    void SetResultsSource(std::function<std::string()> results) { results_ = std::move(results); }

    val &Element() { return element_; }
    std::string Text() const;
    void SetText(const std::string &text);
    void SetNote(const std::string &note);

    // An event of the page's dispatcher that came to the field.
    void PageEvent(const std::string &type, val event);
    bool KeyDown(const KeyPress &key);
    bool KeyUp(const KeyPress &key);
    // `byTab`: the focus comes or, forward into a note that scrolls, goes by Tab.
    void Focused(bool in, bool byTab);
    bool MouseButton(bool down, int button);

private:
    void BeforeInput(val event);
    void Input(val event);
    void CompositionStart();
    void CompositionEnd(val event);
    void ContextMenu(val event);
    void PointerEntered(val event);
    void PointerLeft();
    void Tapped();
    // One typed character through the filter, and its verdict acted on.
    void Type(char typed);
    void ShowNote(bool pinned);
    void DismissNote(bool focusLeft);

    val element_;
    NotePopup &notes_;
    ResultsMenu &menu_;
    std::function<char(char)> filter_;
    std::function<void()> edited_;
    std::function<std::string()> results_;
    std::string note_;
    bool selectOnRelease_ = false;
    // The text and selection before a composition, which is typed whole
    // through the filter when it ends.
    std::string composingFrom_;
    int composingStart_ = 0, composingEnd_ = 0;
    bool composing_ = false;
    Timer rest_;
};

}  // namespace resonaut::web
