#!/usr/bin/env python3
"""Makes a program's manual page from its own --help, so that the two never
disagree: the build runs it on each program's --help in each language.

    help-to-man.py PROGRAM SECTION LANGUAGE "SUMMARY" < help.txt > page.1

The help's layout is this project's: a usage line and its continuations,
a description, then blocks apart by empty lines, each a list of entries
(a term from column 2, its words from column 20, or after two spaces) under
an optional heading that ends with ":". The headings "Files:" and
"Examples:" become their own sections; "Exit status:" ends the notes."""
import re
import sys

TITLES = {
    "en": {"name": "NAME", "synopsis": "SYNOPSIS", "description": "DESCRIPTION",
           "options": "OPTIONS", "exit": "EXIT STATUS", "files": "FILES",
           "examples": "EXAMPLES", "notes": "NOTES"},
    "fr": {"name": "NOM", "synopsis": "SYNOPSIS", "description": "DESCRIPTION",
           "options": "OPTIONS", "exit": "CODE DE RETOUR", "files": "FICHIERS",
           "examples": "EXEMPLES", "notes": "NOTES"},
}
# The headings and the phrase that name a section of their own, in both languages.
FILES = ("Files", "Fichiers")
EXAMPLES = ("Examples", "Exemples")
EXIT = re.compile(r"(Exit status|Code de sortie)\s?:\s*")
TERM_COLUMN = 20


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def split_entry(line):
    """An entry's term and its words: apart at the first run of two spaces,
    or, where the term runs into its words with one space, after its
    option-like words."""
    body = line[2:]
    gap = re.search(r"\S(\s{2,})\S", body)
    if gap:
        return body[: gap.start(1)].strip(), body[gap.end(1):].strip()
    words = body.split()
    term = []
    for i, word in enumerate(words):
        bare = word.strip("[],.|")
        if bare.startswith("-") or word in ("|",) or (bare and bare.upper() == bare
                                                      and any(c.isalpha() for c in bare)):
            term.append(word)
        elif i == 0:
            term.append(word)  # a verb
        else:
            return " ".join(term), " ".join(words[i:])
    return " ".join(term), ""


def blocks_of(lines):
    block = []
    for line in lines:
        if line.strip():
            block.append(line)
        elif block:
            yield block
            block = []
    if block:
        yield block


def entries_of(block):
    """(heading, entries, paragraph lines) of a block."""
    heading = None
    if block and not block[0].startswith(" ") and block[0].rstrip().endswith(":") \
            and len(block) > 1 and block[1].startswith("  "):
        heading = block[0].rstrip().rstrip(":").rstrip()
        block = block[1:]
    entries, text = [], []
    for line in block:
        if line.startswith("  ") and line[:TERM_COLUMN].strip() == "" and entries:
            entries[-1][1].append(line.strip())  # the words go on
        elif line.startswith("  "):
            term, words = split_entry(line)
            entries.append([term, [words] if words else []])
        else:
            text.append(line.strip())
    return heading, entries, text


def main():
    program, section, language, summary = sys.argv[1:5]
    t = TITLES[language]
    lines = sys.stdin.read().splitlines()
    title = roff(program.upper())
    out = [f'.TH {title} {section} "" "{program}" ""',
           f".SH {t['name']}", f"{roff(program)} \\- {roff(summary)}", f".SH {t['synopsis']}"]
    # The usage line and its continuations.
    first = lines[0]
    out += [".nf", roff(first[first.index(program):])]
    i = 1
    while i < len(lines) and lines[i].strip().startswith(program):
        out.append(roff(lines[i].strip()))
        i += 1
    out.append(".fi")
    out.append(f".SH {t['description']}")
    while i < len(lines) and lines[i].strip() and not lines[i].startswith("  "):
        out.append(roff(lines[i].strip()))
        i += 1
    sections = {"options": [], "files": [], "examples": [], "notes": [], "exit": []}
    for block in blocks_of(lines[i:]):
        heading, entries, text = entries_of(block)
        where = "options"
        if heading and heading.split()[0] in FILES:
            where = "files"
        elif heading and heading.split()[0] in EXAMPLES:
            where = "examples"
        part = sections[where]
        if heading and where == "options":
            part.append(f".SS {roff(heading)}")
        for term, words in entries:
            part += [".TP", f"\\fB{roff(term)}\\fR"]
            if words:
                part.append(roff(" ".join(words)))
        if text:
            paragraph = " ".join(text)
            found = EXIT.search(paragraph)
            if found:
                sections["notes"].append(roff(paragraph[: found.start()].strip()))
                sections["exit"].append(roff(paragraph[found.end():].strip()))
            else:
                sections["notes" if where == "options" else where].append(roff(paragraph))
    for key in ("options", "exit", "files", "examples", "notes"):
        body = [line for line in sections[key] if line]
        if body:
            out.append(f".SH {t[key]}")
            out += body
    print("\n".join(out))


if __name__ == "__main__":
    main()
