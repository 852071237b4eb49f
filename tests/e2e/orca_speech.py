#!/usr/bin/python3
"""The Orca test's two helpers.

ready: waits until Orca is on the accessibility bus.
fill APP [NAME=VALUE ...]: sets fields over AT-SPI, by default F = 1 and R = 100.
check MARKS LOG: reads what Orca said after each marked action and checks
that a blind user hears each field's name with its unit, the whole result
and its standard parts."""
import re
import sys
import time

from orca_log import judge, read_log, read_marks, ready


def caption_once(caption):
    """A field's caption heard twice: its label read besides its name, which
    begins with it."""
    return re.compile(re.escape(caption) + ".*" + re.escape(caption), re.S)


# What must be heard after each action, and what must not.
EXPECTED = {
    "click F": (["F = frequency, kHz"], [caption_once("F =")]),
    "click R": (["R = resistance, kΩ"], [caption_once("R =")]),
    "click C": (["C = capacitance, pF"], [caption_once("C =")]),
    "click the voltage": (["Vdd = supply voltage, V"], [caption_once("Vdd =")]),
    "click F again": (["F = frequency, kHz"], []),
    "Tab from F into an empty R": (["R = resistance, kΩ"], [caption_once("R =")]),
    "Tab to C": (["C = capacitance, pF"], [caption_once("C =")]),
    "Tab to Calculate C": (["Calculate C", "push button"], []),
    "Tab to the checked type": (["Type 1, three gates", "selected radio button"], []),
    "Tab to the voltage": (["Vdd = supply voltage, V", "5"], [caption_once("Vdd =")]),
    "Tab to Calculate R": (["Calculate R", "push button"], []),
    # After the window's seven stops, the link, heard as one.
    "Tab to the link": (["Visit site: https://resonaut.io", "link"], []),
    "type 1 into F": (["1"], []),
    "Tab after typing into F": (["R = resistance, kΩ"], [caption_once("R =")]),
    # The result after the button's own speech, the focus left on the button.
    "Calculate C": ([re.compile(r"Calculate C.*Capacitance 5400 pF", re.S)], []),
    "choose Type 2": (["Type 2, two gates", re.compile(r"Type 2, two gates.*Capacitance 4800 pF", re.S)], []),
    "raise the error dialog": (["Floating point division by zero", "Press OK to ignore"], []),
    "raise the error dialog for 256 digits": ([re.compile(r'"7{256}" is an invalid float')], []),
    # The focus heard back where it was before the dialog.
    "answer OK": (["Calculate C", "push button"], []),
    "click the result": (["C = capacitance, pF", re.compile(r"(?<![0-9])5400(?![0-9])"),
                          "Standard capacitors near 5.4 nF", "Closest standard pairs for 1 kHz"],
                         [re.compile(r"(?<![0-9])540(?![0-9])")]),
    "Tab from the result": (["Calculate C", "push button"], []),
    "click R beside the result": (["R = resistance, kΩ"], []),
    # A refused key explained, once.
    "type a letter into R": ([re.compile(r"digits and one decimal point only \(4k7 is 4\.7\)"
                                         r"(?!.*digits and one decimal point)", re.S)], []),
}
# Tab and Shift+Tab into the result: its name, its value whole and its note,
# each once; the note the keyboard opens beside it adds no word.
for _into in ("Shift+Tab into the result", "Tab from R into the result"):
    EXPECTED[_into] = ([re.compile(r"C = capacitance, pF(?!.*capacitance, pF)", re.S),
                        re.compile(r"(?<![0-9])5400(?![0-9])"),
                        re.compile(r"Standard capacitors near 5\.4 nF(?!.*Standard capacitors)", re.S)],
                       [re.compile(r"(?<![0-9])540(?![0-9])"), "tool tip", "tooltip"])
# The Russian round: the same words in Russian, Orca's own in its language.
EXPECTED.update({
    "ru: click F": (["F = частота, кГц"], [re.compile("frequency", re.I)]),
    "ru: Tab to R": (["R = сопротивление, кОм"], [re.compile("resistance", re.I)]),
    "ru: Tab to C": (["C = ёмкость, пФ"], [re.compile("capacitance", re.I)]),
    "ru: Tab to Calculate C": (["Рассчитать C"], ["Calculate"]),
    "ru: Tab to the checked type": (["Тип 1, три элемента"], ["Type 1"]),
    "ru: Tab to the voltage": (["Vdd = напряжение питания, В"], [re.compile("supply voltage", re.I)]),
    "ru: Calculate C": ([re.compile(r"Ёмкость 5400 пФ")], ["Capacitance"]),
    "ru: click the result": (["C = ёмкость, пФ", "Стандартные конденсаторы около 5,4 нФ",
                              "Ближайшие стандартные пары для 1 кГц"], ["Standard"]),
    "ru: type a letter into R": (["кОм: только цифры и одна десятичная запятая (4к7 — это 4,7)"], ["digits"]),
    "ru: raise the error dialog": (["Деление на ноль", "Нажмите «ОК»"], ["Floating point", "Press OK"]),
})
# The German round likewise.
EXPECTED.update({
    "de: click F": (["F = Frequenz in kHz"], [re.compile("frequency", re.I)]),
    "de: Tab to R": (["R = Widerstand in kΩ"], [re.compile("resistance", re.I)]),
    "de: Tab to C": (["C = Kapazität in pF"], [re.compile("capacitance", re.I)]),
    "de: Tab to Calculate C": (["C berechnen"], ["Calculate"]),
    "de: Tab to the checked type": (["Typ 1, drei Gatter"], ["three gates"]),
    "de: Tab to the voltage": (["Vdd = Versorgungsspannung in V"], [re.compile("supply voltage", re.I)]),
    "de: Calculate C": ([re.compile(r"Kapazität 5400 pF")], ["Capacitance"]),
    "de: click the result": (["C = Kapazität in pF", "Kondensator-Normwerte nahe 5,4 nF",
                              "Nächstliegende Normwertpaare für 1 kHz"], ["Standard"]),
    "de: type a letter into R": (["kΩ: nur Ziffern und ein Dezimalkomma"], ["digits"]),
    "de: raise the error dialog": (["Gleitkommadivision durch Null", "Wählen Sie „OK“"],
                                   ["Floating point", "Press OK"]),
})


def fill(app_name, assignments):
    import pyatspi
    # A name holds its caption's "=": the value follows the last.
    values = [a.rsplit("=", 1) for a in assignments] or [("F = frequency, kHz", "1"), ("R = resistance, kΩ", "100")]
    deadline = time.time() + 20
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == app_name:
                for name, value in values:
                    field = pyatspi.findDescendant(app, lambda a: a.name == name)
                    field.queryEditableText().setTextContents(value)
                return
        time.sleep(0.2)
    sys.exit(f"FAIL: {app_name} not on the accessibility bus")


def check(marks_file, log_file):
    speech, _ = read_log(log_file)
    sys.exit(1 if judge(read_marks(marks_file), speech, EXPECTED) else 0)


if __name__ == "__main__":
    if sys.argv[1] == "ready":
        ready()
    elif sys.argv[1] == "fill":
        fill(sys.argv[2], sys.argv[3:])
    else:
        check(sys.argv[2], sys.argv[3])
