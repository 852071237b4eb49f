// Closes an X11 window as its close box would, for the real-window tests.
// Usage: wm_delete WINDOW-ID
#include "bench/close_request.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wm_delete WINDOW-ID\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const bool sent = RequestClose(display, std::strtoul(argv[1], nullptr, 0));
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
