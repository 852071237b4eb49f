// Starts a GUI program and measures, from the exec to the map of its first
// top-level window, the wall time; then closes the window with
// WM_DELETE_WINDOW and reads the child's peak resident memory.
// Prints: "<milliseconds to map> <peak KiB> <exit code> <CPU milliseconds of
// the whole run>".
// With --title NAME it waits for the window so named instead: under wine a
// program's first mapped window need not be its main one.
#include "bench/close_request.h"

#include <X11/Xlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

bool Named(Display *display, Window window, const char *title)
{
    if (!title)
        return true;
    char *name = nullptr;
    const bool same = XFetchName(display, window, &name) && name && std::strcmp(name, title) == 0;
    if (name)
        XFree(name);
    return same;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *title = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--title") == 0) {
        title = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe [--title NAME] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    Window mapped = 0;
    while (!mapped) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect && Named(display, event.xmap.window, title))
            mapped = event.xmap.window;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    RequestClose(display, mapped);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("%.1f %ld %d %.1f\n", ms, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1, cpuMs);
    XCloseDisplay(display);
    return 0;
}
