/*
 * Wraps the DOM in small calls on val handles, and html5.h's events in std::function handlers. A
 * registered handler is moved to the heap and its pointer goes along as user data, which a static
 * callback casts back and calls. Popups are laid out unseen, measured, then placed by the caller's
 * function. Timer and AfterNextFrame run their actions from timeouts.
 */
#include "web/dom.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>
#include <memory>
#include <utility>

namespace resonaut::web {

val Document() { return val::global("document"); }

val ElementById(const std::string &id) { return Document().call<val>("getElementById", id); }

val Create(const std::string &tag, const std::string &className)
{
    val element = Document().call<val>("createElement", tag);
    if (!className.empty())
        element.set("className", className);
    return element;
}

void SetAttribute(val &element, const std::string &name, const std::string &value)
{
    element.call<void>("setAttribute", name, value);
}

void RemoveAttribute(val &element, const std::string &name) { element.call<void>("removeAttribute", name); }

void SetText(val &element, const std::string &text) { element.set("textContent", text); }

void SetProperty(val &element, const std::string &name, const std::string &value)
{
    element["style"].call<void>("setProperty", name, value);
}

void StyleProperties::Add(const std::string &name, const std::string &value)
{
    // Name and value take a line each, as "left\n0px\n", so neither may hold a line break itself.
    lines_ += name;
    lines_ += '\n';
    lines_ += value;
    lines_ += '\n';
}

void StyleProperties::SetOn(val &element) const
{
    // Looked up once, at the first call, so resonautEvents must be in place by then. The gathered
    // lines stay, and can be set on further elements.
    static const val events = val::global("resonautEvents");
    events.call<void>("style", element, lines_);
}

void SetHidden(val &element, bool hidden) { element.set("hidden", hidden); }

bool IsHidden(const val &element) { return element["hidden"].as<bool>(); }

void Focus(val &element) { element.call<void>("focus"); }

bool HasFocus(const val &element) { return Document()["activeElement"].strictlyEquals(element); }

void Append(val &parent, val &child) { parent.call<void>("append", child); }

std::string Pixels(int pixels) { return std::to_string(pixels) + "px"; }

PageBox BoxOf(const val &element)
{
    const val r = element.call<val>("getBoundingClientRect");
    // Each figure is rounded by itself: left 0.5 and width 10.5 give 1 and 11, a right edge of 12
    // where the true one is 11.
    const auto at = [&r](const char *name) { return static_cast<int>(std::lround(r[name].as<double>())); };
    return {at("left"), at("top"), at("width"), at("height")};
}

int ViewportWidth() { return Document()["documentElement"]["clientWidth"].as<int>(); }

int ViewportHeight() { return Document()["documentElement"]["clientHeight"].as<int>(); }

void ShowPlaced(val &box, const std::function<PagePoint(int width, int height)> &place)
{
    SetProperty(box, "left", "0px");
    SetProperty(box, "top", "0px");
    // Hidden by visibility the box still has a layout to measure, which it would lose under
    // display: none.
    SetProperty(box, "visibility", "hidden");
    SetHidden(box, false);
    const PageBox size = BoxOf(box);
    const PagePoint at = place(size.width, size.height);
    SetProperty(box, "left", Pixels(at.x));
    SetProperty(box, "top", Pixels(at.y));
    SetProperty(box, "visibility", "visible");
}

void ShowPlacedWithin(val &box, const std::function<PageBox(int width, int height)> &place)
{
    // The last showing's limits go first, or the box would be measured as already cut.
    SetProperty(box, "max-width", "");
    SetProperty(box, "max-height", "");
    PageBox measured{};
    ShowPlaced(box, [&](int width, int height) {
        measured = place(width, height);
        // Narrowed, its lines wrap again: it keeps to the height it is given.
        if (measured.width < width || measured.height < height) {
            // Content of 300 by 500 given 300 by 400 gets both limits, 300px and 400px, while the
            // box is still unseen and before ShowPlaced moves it.
            SetProperty(box, "max-width", Pixels(measured.width));
            SetProperty(box, "max-height", Pixels(measured.height));
        }
        return PagePoint{measured.x, measured.y};
    });
}

namespace {

// html5.h finds an element by a CSS selector; the document has a name of its own.
struct Target {
    explicit Target(const std::string &id) : selector("#" + id), document(id == "#document") {}
    // The pointer may be into this Target, which must therefore outlive the registering call. The
    // selector is resolved in that call, so the element has to be in the document already.
    const char *c_str() const { return document ? EMSCRIPTEN_EVENT_TARGET_DOCUMENT : selector.c_str(); }
    std::string selector;
    bool document;
};

KeyPress PressOf(const EmscriptenKeyboardEvent &e)
{
    return {e.key, e.ctrlKey != 0, e.shiftKey != 0, e.altKey != 0, e.metaKey != 0, e.repeat != 0};
}

EM_BOOL KeyCallback(int, const EmscriptenKeyboardEvent *e, void *user)
{
    return (*static_cast<std::function<bool(const KeyPress &)> *>(user))(PressOf(*e)) ? EM_TRUE : EM_FALSE;
}

EM_BOOL ClickCallback(int, const EmscriptenMouseEvent *, void *user)
{
    return (*static_cast<std::function<bool()> *>(user))() ? EM_TRUE : EM_FALSE;
}

EM_BOOL MouseButtonCallback(int type, const EmscriptenMouseEvent *e, void *user)
{
    return (*static_cast<std::function<bool(bool, int)> *>(user))(type == EMSCRIPTEN_EVENT_MOUSEDOWN, e->button)
               ? EM_TRUE
               : EM_FALSE;
}

EM_BOOL FocusCallback(int type, const EmscriptenFocusEvent *, void *user)
{
    (*static_cast<std::function<void(bool)> *>(user))(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

// The handlers live as long as the page: the elements they serve do.
template <class Handler>
void *Keep(Handler handler)
{
    // Handler must be deduced as the very std::function type the callback casts to; a bare lambda
    // passed here would be read as the wrong type.
    return new Handler(std::move(handler));
}

}  // namespace

void OnKeyDown(const std::string &id, std::function<bool(const KeyPress &)> handler)
{
    const Target target(id);
    emscripten_set_keydown_callback(target.c_str(), Keep(std::move(handler)), EM_FALSE, &KeyCallback);
}

void OnKeyUp(const std::string &id, std::function<bool(const KeyPress &)> handler)
{
    const Target target(id);
    emscripten_set_keyup_callback(target.c_str(), Keep(std::move(handler)), EM_FALSE, &KeyCallback);
}

void OnClick(const std::string &id, std::function<bool()> handler)
{
    const Target target(id);
    emscripten_set_click_callback(target.c_str(), Keep(std::move(handler)), EM_FALSE, &ClickCallback);
}

void OnFocus(const std::string &id, std::function<void(bool in)> handler)
{
    const Target target(id);
    void *user = Keep(std::move(handler));
    emscripten_set_focus_callback(target.c_str(), user, EM_FALSE, &FocusCallback);
    emscripten_set_blur_callback(target.c_str(), user, EM_FALSE, &FocusCallback);
}

void OnMouseButton(const std::string &id, std::function<bool(bool down, int button)> handler)
{
    const Target target(id);
    void *user = Keep(std::move(handler));
    emscripten_set_mousedown_callback(target.c_str(), user, EM_FALSE, &MouseButtonCallback);
    emscripten_set_mouseup_callback(target.c_str(), user, EM_FALSE, &MouseButtonCallback);
}

namespace {

EM_BOOL FrameDrawn(double, void *action)
{
    // A timeout set in the frame's callback runs after the frame is drawn.
    emscripten_set_timeout(
        [](void *pending) {
            // Takes over the function AfterNextFrame allocated and frees it after its one run.
            std::unique_ptr<std::function<void()>> run(static_cast<std::function<void()> *>(pending));
            (*run)();
        },
        0, action);
    return EM_FALSE;
}

}  // namespace

void AfterNextFrame(std::function<void()> action)
{
    // Browsers hold back animation frames while a page is in the background, so the action waits
    // for its return.
    emscripten_request_animation_frame(&FrameDrawn, new std::function<void()>(std::move(action)));
}

void Timer::Start(int milliseconds, std::function<void()> action)
{
    Stop();
    action_ = std::move(action);
    // The timeout keeps this timer's address until it fires or is cleared, hence no copying and a
    // Stop in the destructor.
    id_ = emscripten_set_timeout(&Timer::Fire, milliseconds, this);
}

void Timer::Stop()
{
    if (id_ != 0)
        emscripten_clear_timeout(id_);
    id_ = 0;
}

void Timer::Fire(void *timer)
{
    auto *self = static_cast<Timer *>(timer);
    // Cleared before the action runs, so that Pending is false inside it and a Start there sets a
    // new timeout.
    self->id_ = 0;
    // Moved to a local, so that the action may call Start, which replaces action_, or even end the
    // timer, without destroying the function that is running.
    const std::function<void()> action = std::move(self->action_);
    if (action)
        action();
}

}  // namespace resonaut::web
