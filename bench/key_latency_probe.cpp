// Key to screen in a running window: finds the shown window of a title,
// clicks into it at a point given in its own pixels, then presses a digit key
// KEYS times through XTest and measures, for each press, the time until the X
// server reports the first damage to the window or one inside it (its pixels
// changed). After each digit a Backspace, not measured, keeps the text short.
// Prints the time of each measured key in microseconds, one per line.
// Usage: key_latency_probe TITLE X Y KEYS
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool Named(Display *display, Window window, const char *title)
{
    char *name = nullptr;
    const bool same = XFetchName(display, window, &name) && name && std::strcmp(name, title) == 0;
    if (name)
        XFree(name);
    return same;
}

bool Viewable(Display *display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

Window Find(Display *display, Window under, const char *title)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        if (Viewable(display, children[i]) && Named(display, children[i], title))
            found = children[i];
    for (unsigned i = 0; i < count && !found; ++i)
        found = Find(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

// A damage object on the window and on every window inside it: a toolkit may
// draw into a window of its own below the one that carries the title.
void Watch(Display *display, Window window, std::vector<Damage> &damages)
{
    damages.push_back(XDamageCreate(display, window, XDamageReportNonEmpty));
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i)
        Watch(display, children[i], damages);
    if (children)
        XFree(children);
}

void Settle(Display *display, const std::vector<Damage> &damages, int damageEvent)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        (void)damageEvent;
    }
    for (const Damage damage : damages)
        XDamageSubtract(display, damage, None, None);
    XSync(display, False);
}

// Presses and releases `key`; returns the microseconds from the press to the
// first damage, or -1 when none comes within a second.
double Press(Display *display, KeyCode key, int damageEvent)
{
    const auto start = Clock::now();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    double micros = -1;
    while (Clock::now() - start < std::chrono::seconds(1)) {
        if (!XPending(display)) {
            // Asleep until the server writes: the window's program needs the processors.
            pollfd wait{ConnectionNumber(display), POLLIN, 0};
            poll(&wait, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == damageEvent + XDamageNotify) {
            micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            break;
        }
    }
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    return micros;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: key_latency_probe TITLE X Y KEYS\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
        return 1;
    }
    Window window = 0;
    for (int i = 0; i < 200 && !window; ++i) {
        window = Find(display, DefaultRootWindow(display), argv[1]);
        if (!window)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!window) {
        std::fprintf(stderr, "no shown window titled %s\n", argv[1]);
        return 1;
    }
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), std::atoi(argv[2]), std::atoi(argv[3]), &x, &y,
                          &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    std::vector<Damage> damages;
    Watch(display, window, damages);
    const KeyCode digit = XKeysymToKeycode(display, XK_1);
    const KeyCode backspace = XKeysymToKeycode(display, XK_BackSpace);
    const int keys = std::atoi(argv[4]);
    int missed = 0;
    for (int i = 0; i < keys; ++i) {
        Settle(display, damages, damageEvent);
        const double micros = Press(display, digit, damageEvent);
        if (micros < 0)
            ++missed;
        else
            std::printf("%.0f\n", micros);
        Settle(display, damages, damageEvent);
        Press(display, backspace, damageEvent);
    }
    XCloseDisplay(display);
    if (missed)
        std::fprintf(stderr, "%d keys drew nothing within a second\n", missed);
    return missed ? 1 : 0;
}
