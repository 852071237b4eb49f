#pragma once
// The page's elements as the C++ reaches them: made, found, given their text,
// attributes and style properties, never markup; and the page's timers.

#include "core/window/color.h"

#include <emscripten/val.h>

#include <functional>
#include <string>

namespace resonaut::web {

using emscripten::val;

val Document();
val ElementById(const std::string &id);
// A new element of the HTML namespace, with `className` where given.
val Create(const std::string &tag, const std::string &className = {});
void SetAttribute(val &element, const std::string &name, const std::string &value);
void RemoveAttribute(val &element, const std::string &name);
// The text as text: nothing in it is read as markup.
void SetText(val &element, const std::string &text);
void SetProperty(val &element, const std::string &name, const std::string &value);  // CSS, through the CSSOM
// Style properties gathered, then set on an element in one call.
class StyleProperties {
public:
    void Add(const std::string &name, const std::string &value);
    void SetOn(val &element) const;

private:
    std::string lines_;
};
void SetHidden(val &element, bool hidden);
bool IsHidden(const val &element);
void Focus(val &element);
bool HasFocus(const val &element);
void Append(val &parent, val &child);

std::string Pixels(int pixels);

// The box an element takes in the viewport, in CSS pixels.
struct PageBox {
    int x, y, width, height;
};
PageBox BoxOf(const val &element);
int ViewportWidth();
int ViewportHeight();

// A point in the viewport, in CSS pixels.
struct PagePoint {
    int x, y;
};
// Shows `box` (a popup of the page) at the point `place` gives for its size:
// it is measured first, unseen, at the viewport's corner, where its size is
// its content's and not what its last place left it.
void ShowPlaced(val &box, const std::function<PagePoint(int width, int height)> &place);
// As ShowPlaced, in the box `place` gives: cut to it where it is smaller than
// the popup's content, which then scrolls inside the popup.
void ShowPlacedWithin(val &box, const std::function<PageBox(int width, int height)> &place);

// html5.h's callbacks on the element with `id` (or the whole document for
// "#document"); a handler returns true for an event it has dealt with,
// whose default the browser then leaves out.
struct KeyPress {
    std::string key;  // the DOM's key value: "a", "ArrowUp", "Escape"
    bool ctrl, shift, alt, meta, repeat;
};
void OnKeyDown(const std::string &id, std::function<bool(const KeyPress &)> handler);
void OnKeyUp(const std::string &id, std::function<bool(const KeyPress &)> handler);
void OnClick(const std::string &id, std::function<bool()> handler);
// `in`: the element took the focus; false: it lost it.
void OnFocus(const std::string &id, std::function<void(bool in)> handler);
// `down`: a button went down, else up; `button` 0 for the main one.
void OnMouseButton(const std::string &id, std::function<bool(bool down, int button)> handler);

// `action` once the page has drawn its next frame, whose changes have then
// reached the accessibility tree too.
void AfterNextFrame(std::function<void()> action);

// One pending run of `action` after `milliseconds`; a new Start replaces the
// one pending, and the timer's end cancels it.
class Timer {
public:
    Timer() = default;
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;
    ~Timer() { Stop(); }
    void Start(int milliseconds, std::function<void()> action);
    void Stop();
    bool Pending() const { return id_ != 0; }

private:
    static void Fire(void *timer);
    long id_ = 0;
    std::function<void()> action_;
};

}  // namespace resonaut::web
