#!/usr/bin/python3
"""The page heard through Orca in Chromium: the test's helpers.

ready: waits until Orca is on the accessibility bus.
page: waits until the browser's document holds the calculator's controls.
check MARKS LOG [CATALOGUE]: reads what Orca said after each marked action
and checks that a blind user hears on the page what the desktop window says:
each control's name, the result and its note, the result said as it comes,
the refused key's word and the error dialog's message. With a catalogue (the
site's .mo of the browser's language) the names, the results and the message
are heard in its language and not in English."""
import gettext
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from orca_log import judge, read_log, read_marks, ready  # noqa: E402

# What must be heard after each action, and what must not. Orca's own words
# for the browser's roles ("entry", "push button", "Browse mode") are its own
# and not checked; the names, values, the result and the message are the
# desktop's.
def caption_once(caption):
    """A field's caption heard twice: its label read besides its name, which
    begins with it."""
    return re.compile(re.escape(caption) + ".*" + re.escape(caption), re.S)


EXPECTED = {
    "Tab to F": (["F = frequency, kHz", "entry"], [caption_once("F =")]),
    "type 1 into F": (["1"], []),
    "Tab to R": (["R = resistance, kΩ", "entry"], [caption_once("R =")]),
    "type 100 into R": ([re.compile(r"1.*0.*0", re.S)], []),
    "Tab to C": (["C = capacitance, pF", "entry"], [caption_once("C =")]),
    "Tab to Calculate C": (["Calculate C", "push button",
                            "Computes the capacitance for the frequency and the resistance"], []),
    # The result said by the page's polite region, the focus left on the button.
    "press Space on Calculate C": ([re.compile(r"Capacitance 5400 pF")], []),
    # The result whole (name, value, note, once each) as Shift+Tab comes into it.
    "Shift+Tab into the result": ([re.compile(r"C = capacitance, pF(?!.*capacitance, pF)", re.S),
                                   re.compile(r"(?<![0-9])5400(?![0-9])"),
                                   re.compile(r"Standard capacitors near 5\.4 nF(?!.*Standard capacitors)", re.S),
                                   "Closest standard pairs for 1 kHz"],
                                  [re.compile(r"(?<![0-9])540(?![0-9])")]),
    "Tab back to Calculate C": (["Calculate C", "push button"], []),
    "Tab to the checked type": (["Type 1, three gates", "selected", "radio button"], ["not selected"]),
    # In the browser Orca reads the page in its browse mode, where an arrow
    # moves its own caret (and the focus) to the next radio button; Space
    # there chooses it, and the change of type repeats the calculation.
    "Right arrow to Type 2": (["Type 2, two gates", "not selected"], ["Capacitance 4800 pF"]),
    "Space chooses Type 2": ([re.compile(r"Capacitance 4800 pF")], ["Floating point"]),
    "Tab to the voltage": (["Vdd = supply voltage, V", re.compile(r"(?<![0-9])5(?![0-9])"), "spin button"],
                           [caption_once("Vdd =")]),
    "Tab to Calculate R": (["Calculate R", "push button",
                            "Computes the resistance for the frequency and the capacitance"], []),
    # After the window's seven stops, the link, heard as one.
    "Tab to the link": (["Visit site: https://resonaut.io", "link"], []),
    # Then the circuit shown, its timing in words as its description.
    "Tab to the picture": (["Type 2 circuit, two gates",
                            re.compile(r"With R 100 kΩ and C 4\.8 nF this circuit runs at 1 kHz")], []),
    "Shift+Tab back to R": ([re.compile(r"R = resistance, kΩ(?!.*(capacitance, pF|Calculate C))", re.S)], []),
    # A refused key explained, once.
    "type a letter into R": ([re.compile(r"kΩ: digits and one decimal point only \(4k7 is 4\.7\)"
                                         r"(?!.*digits and one decimal point)", re.S)], []),
    "type 0 into R": (["0"], []),
    "Tab to C again": (["C = capacitance, pF"], []),
    "Tab to Calculate C again": (["Calculate C", "push button"], []),
    # The dialog comes as an alert named by its caption, the program's file
    # name as on the desktop, with its message, once, then its OK.
    "press Space for the error dialog": ([re.compile(r"alert resonaut.*Floating point division by zero.*"
                                                     r"Press OK to ignore.*OK push button", re.S),
                                          re.compile(r"Floating point division by zero"
                                                     r"(?!.*Floating point division by zero)", re.S)], []),
    # Escape answers OK: the button whose step failed is heard as the focus
    # comes back to it, and nothing else, neither the message nor an earlier
    # word of the window's.
    "Escape answers OK": (["Calculate C", "push button"],
                          ["Floating point division by zero", "digits and one decimal point",
                           "Capacitance 4800 pF"]),
}
# Where Orca's attention (its locus of focus) must be at the end of an action:
# after OK, back on the button whose step failed, as the desktop leaves it.
LOCUS = {
    "Escape answers OK": "[push button | Calculate C]",
}


def translated(catalogue_file):
    """What must be heard in the catalogue's language, and what not in English:
    the names, the results said and their note, the error message; and where
    Orca's attention must be, by the controls' names in the language."""
    with open(catalogue_file, "rb") as f:
        texts = gettext.GNUTranslations(f)._catalog

    def t(english):
        if english not in texts:
            sys.exit(f"FAIL: the catalogue {catalogue_file} has no {english!r}")
        return texts[english]

    def note(english):
        return max((s.strip() for s in re.split(r"\{\d\}", t(english))), key=len)

    def said(english, value):
        return re.compile(re.escape(t(english).replace("{0}", value)))

    def name(english, before="", after=""):
        # Heard in the language, and never the English where they differ.
        return [before + t(english) + after], ([english] if t(english) != english else [])

    expected = {}
    for action, english, before in [("Tab to F", "frequency, kHz", "F = "), ("Tab to R", "resistance, kΩ", "R = "),
                                    ("Tab to C", "capacitance, pF", "C = "), ("Tab to Calculate C", "Calculate C", ""),
                                    ("Tab to the voltage", "supply voltage, V", "Vdd = "),
                                    ("Tab to Calculate R", "Calculate R", ""),
                                    ("Tab to C again", "capacitance, pF", "C = ")]:
        expected[action] = name(english, before)
    expected["Tab to the link"] = name("Visit site: ", after="https://resonaut.io")
    expected["Tab to the picture"] = name("Type 2 circuit, two gates")
    expected["press Space on Calculate C"] = ([said("Capacitance {0} pF", "5400")], ["Capacitance 5400 pF"])
    expected["Shift+Tab into the result"] = (["C = " + t("capacitance, pF"), re.compile(r"(?<![0-9])5400(?![0-9])"),
                                              note("Standard capacitors near {0} (wanted {1}):")],
                                             ["Standard capacitors near"])
    expected["Space chooses Type 2"] = ([said("Capacitance {0} pF", "4800")], ["Capacitance 4800 pF"])
    once = re.escape(t("Floating point division by zero"))
    expected["press Space for the error dialog"] = ([re.compile(f"{once}(?!.*{once})", re.S),
                                                     t("Press OK to ignore and risk data corruption.")],
                                                    ["Floating point division by zero"])
    expected["Escape answers OK"] = ([t("Calculate C")], [t("Floating point division by zero")])
    locus = {"Escape answers OK": f"[push button | {t('Calculate C')}]"}
    return expected, locus


def page(seconds=60):
    """The calculator is working once the browser's tree holds its controls:
    its three fields, the spin edit and, last, the link (found by role, so
    that a control without its name is told by the action that meets it)."""
    import pyatspi
    wanted = {pyatspi.ROLE_ENTRY: 3, pyatspi.ROLE_SPIN_BUTTON: 1, pyatspi.ROLE_LINK: 1}
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name.lower() not in ("chromium", "chromium-browser", "chrome"):
                continue
            found = pyatspi.findAllDescendants(app, lambda a: a.getRole() in wanted)
            roles = [a.getRole() for a in found]
            if all(roles.count(role) >= n for role, n in wanted.items()):
                return
        time.sleep(0.5)
    sys.exit("FAIL: the page's controls did not come up on the accessibility bus")


def check(marks_file, log_file, catalogue_file=None):
    marks = read_marks(marks_file)
    speech, loci = read_log(log_file)
    expected, locus = translated(catalogue_file) if catalogue_file else (EXPECTED, LOCUS)
    failed = False
    for action in EXPECTED:
        if action not in (a for _, a in marks):
            print(f"FAIL: the action {action!r} was not done")
            failed = True
    failed = judge(marks, speech, expected) or failed
    for (start, action), (end, _) in zip(marks, marks[1:]):
        if action in locus:
            last = [target for at, target in loci if start <= at < end][-1:]
            if last != [locus[action]]:
                print(f"FAIL: after {action!r} Orca's focus was on {last[0] if last else 'nothing new'},"
                      f" not on {locus[action]}")
                failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    if sys.argv[1] == "ready":
        ready()
    elif sys.argv[1] == "page":
        page()
    else:
        check(sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else None)
