#!/usr/bin/python3
"""Operates the running program the way a screen reader does, over AT-SPI:
finds the controls by their accessible names, fills F and R, presses
"Calculate C" through its accessibility action and reads the result and
its description. The names are read in the language of LANG: Russian under
ru_RU, and today's English under any other; under the tests' language
without a catalogue (tests/data/locale_without_catalogue.txt) with its
region's decimal comma."""
import os
import re
import sys
import time

import pyatspi

ENGLISH = {
    "F": "F = frequency, kHz", "R": "R = resistance, kΩ", "C": "C = capacitance, pF", "V": "Vdd = supply voltage, V",
    "type 1": "Type 1, three gates", "type 2": "Type 2, two gates",
    "calculate C": "Calculate C", "calculate R": "Calculate R", "link": "Visit site: https://resonaut.io",
    "link description": "Opens the maker's website in the web browser",
    "picture 1": ("Type 1 circuit, three gates", "Three NAND gates"),
    "picture 2": ("Type 2 circuit, two gates", "Two NAND gates"),
    "note": ("E24 × E12: 200 kΩ with 2.7 nF gives 1 kHz (0 %)",
             "E12 × E6: 82 kΩ with 6.8 nF gives 968.4 Hz (\u22123.2 %)",
             "75 kΩ fixed in series with a 50 kΩ trimmer"),
    "timing": "With R 100 kΩ and C 5.4 nF this circuit runs at 1 kHz: period 1 ms, output high 0.5 ms and low 0.5 ms",
}
RUSSIAN = {
    "F": "F = частота, кГц", "R": "R = сопротивление, кОм", "C": "C = ёмкость, пФ", "V": "Vdd = напряжение питания, В",
    "type 1": "Тип 1, три элемента", "type 2": "Тип 2, два элемента",
    "calculate C": "Рассчитать C", "calculate R": "Рассчитать R", "link": "Посетите сайт: https://resonaut.io",
    "link description": "Открывает сайт производителя в веб-браузере",
    "picture 1": ("Схема типа 1, три элемента", "Три элемента И-НЕ"),
    "picture 2": ("Схема типа 2, два элемента", "Два элемента И-НЕ"),
    "note": ("E24 × E12: 200 кОм с 2,7 нФ дают 1 кГц (0 %)",
             "E12 × E6: 82 кОм с 6,8 нФ дают 968,4 Гц (\u22123,2 %)",
             "постоянный 75 кОм последовательно с подстроечным 50 кОм"),
    "timing": "С R 100 кОм и C 5,4 нФ эта схема работает на частоте 1 кГц: период 1 мс, на выходе высокий "
              "уровень 0,5 мс и низкий 0,5 мс",
}


def with_decimal_comma(value):
    if isinstance(value, tuple):
        return tuple(with_decimal_comma(v) for v in value)
    return re.sub(r"(\d)\.(\d)", r"\1,\2", value)


def language_without_catalogue():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "locale_without_catalogue.txt")
    with open(path, encoding="utf-8") as lines:
        return next(line for line in lines if line.strip() and not line.startswith("#")).strip().split("_")[0]


LANGUAGE = os.environ.get("LANG", "")[:2]
UNCATALOGUED = language_without_catalogue()
TEXTS = RUSSIAN if LANGUAGE == "ru" else {
    k: with_decimal_comma(v) if LANGUAGE == UNCATALOGUED and k in ("note", "timing") else v
    for k, v in ENGLISH.items()}


def find_app(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"FAIL: application {name!r} not on the accessibility bus")


def find(root, name, roles):
    found = pyatspi.findDescendant(root, lambda a: a.name == name and a.getRole() in roles)
    if found is None:
        sys.exit(f"FAIL: no control named {name!r}")
    print(f"ok: found {name!r} ({found.getRoleName()})")
    return found


def main():
    app = find_app(sys.argv[1] if len(sys.argv) > 1 else "resonaut")
    print(f"language: {LANGUAGE or 'default'}")
    text_roles = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
    f = find(app, TEXTS["F"], text_roles)
    r = find(app, TEXTS["R"], text_roles)
    c = find(app, TEXTS["C"], text_roles)
    v = find(app, TEXTS["V"], (pyatspi.ROLE_SPIN_BUTTON,))
    find(app, TEXTS["type 1"], (pyatspi.ROLE_RADIO_BUTTON,))
    find(app, TEXTS["type 2"], (pyatspi.ROLE_RADIO_BUTTON,))
    find(app, TEXTS["calculate R"], (pyatspi.ROLE_PUSH_BUTTON,))
    link = find(app, TEXTS["link"], (pyatspi.ROLE_LINK,))
    if link.description != TEXTS["link description"]:
        sys.exit(f"FAIL: the link is described as {link.description!r}")
    button = find(app, TEXTS["calculate C"], (pyatspi.ROLE_PUSH_BUTTON,))
    for name, words in (TEXTS["picture 1"], TEXTS["picture 2"]):
        picture = find(app, name, (pyatspi.ROLE_IMAGE,))
        if words not in picture.description:
            sys.exit(f"FAIL: the picture {name!r} is described as {picture.description!r}")

    f.queryEditableText().setTextContents("1")
    r.queryEditableText().setTextContents("100")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
    for _ in range(50):
        text = c.queryText().getText(0, -1)
        if text == "5400":
            print("ok: the capacitance field reads 5400")
            break
        time.sleep(0.1)
    else:
        sys.exit(f"FAIL: the capacitance field reads {text!r}")

    # The result's note, as a screen reader reads it: the closest pairs too.
    note = c.description
    for line in TEXTS["note"]:
        if line not in note:
            sys.exit(f"FAIL: the result's description lacks {line!r}: {note!r}")
    print("ok: the result's description names the closest pairs and the trimmer")

    # The picture tells what the circuit does with the parts in the fields.
    picture = find(app, TEXTS["picture 1"][0], (pyatspi.ROLE_IMAGE,))
    words = TEXTS["timing"]
    if words not in picture.description:
        sys.exit(f"FAIL: the picture's description lacks the timing: {picture.description!r}")
    print("ok: the picture's description gives the circuit's timing")

    f.queryEditableText().setTextContents("12 34")
    for field, name in ((f, "F"), (r, "R"), (c, "C"), (v, "the voltage")):
        sweep_boundaries(field, name)
    if c.queryText().getText(0, -1) != "5400":
        sys.exit("FAIL: the window does not answer after the sweep")
    print("ok: the window answers after the sweep")


BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
def timed(what, call):
    start = time.monotonic()
    try:
        result = call()
    except Exception as error:  # the bus's timeout, or the program gone
        sys.exit(f"FAIL: {what}: {error}")
    took = time.monotonic() - start
    if took > 1.0:
        sys.exit(f"FAIL: {what} took {took:.1f} s")
    return result, took


def sweep_boundaries(field, name):
    """Every text boundary at every offset of a field, as reading commands ask
    for them: each answers within a second, and a line, a sentence and a
    paragraph are the field's whole text."""
    text = field.queryText()
    whole = text.getText(0, -1)
    # A request the program never answers fails in seconds, not at the bus's 25 s.
    pyatspi.setTimeout(3000, 15000)
    slowest = 0.0
    # AT-SPI has no paragraph boundary here; the in-process test asks for it.
    for offset in range(len(whole) + 1):
        for label, boundary in BOUNDARIES.items():
            what = f"{name}: {label} at {offset} of {whole!r}"
            (got, start, end), took = timed(what, lambda: text.getTextAtOffset(offset, boundary))
            slowest = max(slowest, took)
            if label.startswith(("sentence", "line")) and got != whole:
                sys.exit(f"FAIL: {what} is {got!r}")
            if label == "char" and got != whole[offset:offset + 1]:
                sys.exit(f"FAIL: {what} is {got!r}")
    print(f"ok: {name} ({whole!r}) answers every boundary at every offset, the slowest in {slowest * 1000:.0f} ms")


if __name__ == "__main__":
    main()
