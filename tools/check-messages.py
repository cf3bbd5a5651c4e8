#!/usr/bin/env python3
"""Checks the gettext catalogues of the core, the link and drova-export: each
translations/drova_LANG.po holds exactly the messages xgettext finds in the
sources now, every one translated (no empty or fuzzy entry, every plural form),
each translation keeping its source's place markers (%1, %2, ...).
Usage: check-messages.py SOURCE-ROOT PO-FILE...
       check-messages.py --update SOURCE-ROOT PO-FILE...  (xgettext, msgmerge)"""
import glob
import os
import re
import subprocess
import sys
import tempfile

MARKERS = re.compile(r"%\d")
KEYWORDS = ["--keyword=translate", "--keyword=translatePlural:1,2",
            "--keyword=translatableText"]


def sources(root):
    found = []
    for layer in ("src/core", "src/link", "src/cli"):
        for ext in ("cpp", "h"):
            found += glob.glob(f"{root}/{layer}/**/*.{ext}", recursive=True)
    return sorted(os.path.relpath(f, root) for f in found)


def template(root, out):
    subprocess.run(["xgettext", "--language=C++", "--from-code=UTF-8", "--keyword", *KEYWORDS,
                    "--no-location", "--sort-output", "--no-wrap", "--package-name=drova",
                    "--msgid-bugs-address=drova-editor@users.noreply.invalid", "-o", out,
                    *sources(root)], check=True, cwd=root)


def unquote(lines):
    return "".join(eval(l) for l in lines)  # the .po's C string literals


def entries(path):
    """(msgid, msgid_plural or None) -> (forms, fuzzy) of each entry but the header."""
    found = {}
    block = []
    text = open(path, encoding="utf-8").read()
    for chunk in re.split(r"\n\s*\n", text):
        fields, current, fuzzy = {}, None, False
        for line in chunk.splitlines():
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
            if line.startswith("#"):
                continue
            m = re.match(r'^(msgid|msgid_plural|msgstr(?:\[\d\])?) (".*")$', line)
            if m:
                current = m.group(1)
                fields[current] = [m.group(2)]
            elif line.startswith('"') and current:
                fields[current].append(line)
        if "msgid" not in fields:
            continue
        msgid = unquote(fields["msgid"])
        if msgid == "":
            continue
        plural = unquote(fields["msgid_plural"]) if "msgid_plural" in fields else None
        forms = [unquote(v) for k, v in sorted(fields.items()) if k.startswith("msgstr")]
        found[(msgid, plural)] = (forms, fuzzy)
    del block
    return found


def check(root, po):
    problems = []
    with tempfile.TemporaryDirectory() as work:
        pot = work + "/drova.pot"
        template(root, pot)
        now = set(entries(pot))
    kept = entries(po)
    for key in sorted(now - set(kept), key=str):
        problems.append(f"{po}: not in the file yet: {key[0]!r}")
    for key in sorted(set(kept) - now, key=str):
        problems.append(f"{po}: no longer in the sources: {key[0]!r}")
    for (msgid, plural), (forms, fuzzy) in kept.items():
        where = f"{po}: {msgid!r}"
        if fuzzy or not forms or not all(forms):
            problems.append(f"{where}: not translated")
            continue
        for form in forms:
            wanted = set(MARKERS.findall(msgid)) | set(MARKERS.findall(plural or ""))
            if set(MARKERS.findall(form)) != wanted and not (plural and len(forms) > 1):
                problems.append(f"{where}: the place markers differ in {form!r}")
            if "\u00ab " in form or " \u00bb" in form:
                problems.append(f"{where}: French quotes want no-break spaces in {form!r}")
    return problems


def update(root, po):
    with tempfile.TemporaryDirectory() as work:
        pot = work + "/drova.pot"
        template(root, pot)
        subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-wrap",
                        "--no-location", "--sort-output", po, pot], check=True)


def main():
    args = sys.argv[1:]
    if args and args[0] == "--update":
        for po in args[2:]:
            update(args[1], po)
        return
    root, files = args[0], args[1:]
    problems = [p for po in files for p in check(root, po)]
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
