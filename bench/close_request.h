#pragma once
// Asks an X11 window to close the way a window manager's close box does: the
// ICCCM WM_DELETE_WINDOW client message. Without a window manager, Alt+F4 and
// the usual tools cannot close a window.
#include <X11/Xlib.h>

inline bool RequestClose(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return sent != 0;
}
