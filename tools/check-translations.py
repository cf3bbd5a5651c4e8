#!/usr/bin/env python3
"""Checks the window's translations: each .ts file holds exactly what
lupdate finds in the sources now (else: cmake --build build --target
update_translations, then translate), every message is translated, and each
translation keeps its source's place markers (%1, %n, %L1) and its one "&"
accelerator. Usage: check-translations.py LUPDATE INCLUDE-DIR SOURCE-DIRS TS-FILE...
(SOURCE-DIRS: one or more folders, separated by ",")."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MARKERS = re.compile(r"%L?\d|%n")


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return found


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check(lupdate, include, sources, ts):
    problems = []
    with tempfile.TemporaryDirectory() as work:
        fresh = work + "/fresh.ts"
        shutil.copy(ts, fresh)
        # English holds only the plural forms of the "%n" messages.
        plurals = ["-pluralonly"] if ts.endswith("_en.ts") else []
        subprocess.run([lupdate, "-silent", *plurals, "-locations", "none", "-no-obsolete", "-I",
                        include, *sources.split(","), "-ts", fresh], check=True)
        now, kept = messages(fresh), messages(ts)
    for key in sorted(set(now) - set(kept)):
        problems.append(f"{ts}: not in the file yet: {key[0]}: {key[1]!r}")
    for key in sorted(set(kept) - set(now)):
        problems.append(f"{ts}: no longer in the sources: {key[0]}: {key[1]!r}")
    for (context, source), message in kept.items():
        translation = message.find("translation")
        forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
        where = f"{ts}: {context}: {source!r}"
        if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(forms):
            problems.append(f"{where}: not translated")
            continue
        for form in forms:
            if sorted(MARKERS.findall(form)) != sorted(MARKERS.findall(source)) and not (
                    message.get("numerus") == "yes" and "%n" not in form):
                problems.append(f"{where}: the place markers differ in {form!r}")
            if accelerators(form) != accelerators(source):
                problems.append(f"{where}: the '&' accelerator differs in {form!r}")
            if "\u00ab " in form or " \u00bb" in form:
                problems.append(f"{where}: French quotes want no-break spaces in {form!r}")
    return problems


def main():
    lupdate, include, sources, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    problems = [p for ts in files for p in check(lupdate, include, sources, ts)]
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
