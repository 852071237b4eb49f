"""What Orca said, read from its debug log and matched to the test's marked
actions; shared by the Orca tests of the Qt window and of the web page."""
import re
import sys
import time


def ready(seconds=30):
    """Waits until Orca is on the accessibility bus."""
    import pyatspi
    deadline = time.time() + seconds
    while time.time() < deadline:
        if any(app is not None and app.name == "orca" for app in pyatspi.Registry.getDesktop(0)):
            return
        time.sleep(0.2)
    sys.exit("FAIL: Orca did not come up on the accessibility bus")


def seconds(stamp):
    h, m, s = stamp.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


def read_marks(marks_file):
    """The actions in order, each with the time it began."""
    marks = []
    for line in open(marks_file, encoding="utf-8"):
        stamp, action = line.rstrip("\n").split(" ", 1)
        marks.append((seconds(stamp), action))
    return marks


def read_log(log_file):
    """Each utterance with its time, and each move of Orca's locus of focus."""
    log = open(log_file, encoding="utf-8", errors="replace").read()
    speech = [(seconds(stamp), text) for stamp, text in
              re.findall(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'\s*\{", log, re.S | re.M)]
    loci = [(seconds(stamp), target) for stamp, target in
            re.findall(r"^(\d\d:\d\d:\d\d\.\d+) - ORCA: Changing locusOfFocus from .*? to (\[.*?\])\. Notify",
                       log, re.M)]
    return speech, loci


def _found(want, heard):
    return want.search(heard) if isinstance(want, re.Pattern) else want in heard


def judge(marks, speech, expected):
    """Prints what was heard after each action and a FAIL line for each word
    that was due and missing or said and unwanted; True when one failed.
    `expected` maps an action to (must be heard, must not be heard)."""
    failed = False
    for (start, action), (end, _) in zip(marks, marks[1:]):
        heard = " | ".join(text for at, text in speech if start <= at < end)
        print(f"{action}: {heard!r}")
        must, must_not = expected.get(action, ([], []))
        for want in must:
            if not _found(want, heard):
                print(f"FAIL: after {action!r} Orca did not say {getattr(want, 'pattern', want)!r}")
                failed = True
        for unwanted in must_not:
            if _found(unwanted, heard):
                print(f"FAIL: after {action!r} Orca said {getattr(unwanted, 'pattern', unwanted)!r}")
                failed = True
    return failed
