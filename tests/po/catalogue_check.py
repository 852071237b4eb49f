#!/usr/bin/python3
"""The catalogues against the sources: the template holds exactly the English
texts the sources mark (so a new text cannot slip past it), and every
catalogue translates each of them, fuzzy or empty counting as missing, with
the same placeholders ({0}, {1}...) and at most one access key ("&").
Usage: catalogue_check.py FRESH_TEMPLATE COMMITTED_TEMPLATE CATALOGUE..."""
import ast
import collections
import re
import sys


def entries(path):
    """msgid -> (msgstr, fuzzy) of a .po or .pot, the header and obsolete entries left out."""
    found = {}
    fuzzy = False
    field = None
    current = {}

    def close():
        nonlocal current, fuzzy
        if "msgid" in current and current["msgid"]:
            found[current["msgid"]] = (current.get("msgstr", ""), fuzzy)
        current, fuzzy = {}, False

    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("#,") and "fuzzy" in line:
            close()
            fuzzy = True
        elif line.startswith("#"):
            continue
        elif line.startswith(("msgid ", "msgstr ")):
            keyword, text = line.split(" ", 1)
            if keyword == "msgid" and "msgid" in current:
                was_fuzzy = fuzzy
                close()
                fuzzy = was_fuzzy
            field = keyword
            current[field] = ast.literal_eval(text)
        elif line.startswith('"') and field:
            current[field] += ast.literal_eval(line)
        elif not line.strip():
            close()
            field = None
    close()
    return found


def placeholders(text):
    return collections.Counter(re.findall(r"\{[0-9]\}", text))


def main():
    fresh, committed, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    problems = []
    wanted = set(entries(fresh))
    kept = set(entries(committed))
    for text in sorted(wanted - kept):
        problems.append(f"po/resonaut.pot lacks {text!r}: run scripts/update-translations")
    for text in sorted(kept - wanted):
        problems.append(f"po/resonaut.pot still holds {text!r}, which no source marks: run scripts/update-translations")
    if not catalogues:
        problems.append("no catalogue to check")
    for catalogue in catalogues:
        translated = entries(catalogue)
        for text in sorted(wanted):
            translation, fuzzy = translated.get(text, ("", False))
            where = f"{catalogue}: {text!r}"
            if not translation or fuzzy:
                problems.append(f"{where} is not translated" + (" (fuzzy)" if fuzzy and translation else ""))
            elif placeholders(translation) != placeholders(text):
                problems.append(f"{where}: the placeholders of {translation!r} differ")
            elif "&" in text and translation.count("&") != 1:
                problems.append(f"{where}: {translation!r} needs one access key")
        for text in sorted(set(translated) - wanted):
            problems.append(f"{catalogue}: {text!r} is no longer in the sources")
        print(f"{catalogue}: {sum(1 for t in wanted if translated.get(t, ('', True))[0])} of {len(wanted)} texts")
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        sys.exit(1)
    print(f"ok: {len(wanted)} texts, each translated in {len(catalogues)} catalogue(s) with its placeholders")


if __name__ == "__main__":
    main()
