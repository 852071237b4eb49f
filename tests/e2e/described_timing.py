#!/usr/bin/python3
"""The circuit picture's description as a screen reader keeps it over AT-SPI:
read once, then held in the accessibility library's cache, which only the
description's change events renew (as in Orca, which runs the library's own
event loop). While the user calculates in the real window, the picture's
description must come to hold the timing's words.

Usage: described_timing.py APP PICTURE WORDS READY_FILE [SECONDS]
  APP: the application's name on the bus ("resonaut"; "chromium" for the page)
  PICTURE: the picture's accessible name; WORDS: what its description must
  come to hold ("runs at"); READY_FILE: made once the description is held
  and the events are listened to, for the caller to start typing."""
import sys
import time

import pyatspi
from gi.repository import GLib

BROWSERS = ("chromium", "chromium-browser", "chrome")


def find_picture(app_name, picture_name, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            name = app.name.lower()
            if name != app_name and not (app_name in BROWSERS and name in BROWSERS):
                continue
            found = pyatspi.findDescendant(
                app, lambda a: a.getRole() == pyatspi.ROLE_IMAGE and a.name == picture_name)
            if found is not None:
                return found
        time.sleep(0.5)
    sys.exit(f"FAIL: no picture named {picture_name!r} in {app_name!r} on the accessibility bus")


def main():
    app_name, picture_name, words, ready = sys.argv[1].lower(), sys.argv[2], sys.argv[3], sys.argv[4]
    seconds = float(sys.argv[5]) if len(sys.argv) > 5 else 30
    picture = find_picture(app_name, picture_name)
    first = picture.description
    print(f"ok: the picture is described as {first!r}")
    if words in first:
        sys.exit(f"FAIL: the picture holds {words!r} before any calculation")
    events = []

    def changed(event):
        try:
            if event.source == picture:
                events.append(event.any_data)
        except Exception:  # an object gone while the page changes
            pass

    pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-description")
    outcome = {"held": None}
    deadline = time.time() + seconds

    def look():
        # Inside the library's loop: the cached description, as Orca reads it.
        held = picture.description
        if words in held or time.time() > deadline:
            outcome["held"] = held
            pyatspi.Registry.stop()
            return False
        return True

    def start():
        open(ready, "w").close()
        GLib.timeout_add(200, look)
        return False

    GLib.idle_add(start)
    pyatspi.Registry.start()
    held = outcome["held"] or ""
    print(f"description-change events for the picture: {len(events)}")
    if words not in held:
        sys.exit(f"FAIL: after the calculation the picture is still described as {held!r} "
                 f"(its description events: {events!r})")
    print(f"ok: after the calculation the picture is described as {held!r}")


if __name__ == "__main__":
    main()
