#!/usr/bin/env python3
"""Fills translations/drova_en.ts, which holds only the window's "%n"
messages, with their English singular and plural forms from the table
below. Run after cmake --build build --target update_english_plurals; an
entry missing here stays unfinished, which the translations test reports."""
import sys
import xml.etree.ElementTree as ET

FORMS = {
    "The %1 holds %n variable(s).": ["The %1 holds %n variable.", "The %1 holds %n variables."],
    "The calculator holds %n variable(s) of these names already: %1. Sending replaces them, and what they hold on the calculator is lost.": [
        "The calculator holds a variable of this name already: %1. Sending replaces it, and what it holds on the calculator is lost.",
        "The calculator holds %n variables of these names already: %1. Sending replaces them, and what they hold on the calculator is lost."],
    "%n picture(s), saved beside the text: %1": ["%n picture, saved beside the text: %1",
                                                  "%n pictures, saved beside the text: %1"],
    "%n replaced": ["%n replaced", "%n replaced"],
    "%n line(s) carried a command mark of the calculator's own editor. They were imported as "
    "ordinary text lines, and export writes them as ordinary lines.": [
        "%n line carried a command mark of the calculator's own editor. It was imported as an "
        "ordinary text line, and export writes it as an ordinary line.",
        "%n lines carried a command mark of the calculator's own editor. They were imported as "
        "ordinary text lines, and export writes them as ordinary lines."],
    "%n character(s) without a calculator code were made plain": [
        "%n character without a calculator code was made plain",
        "%n characters without a calculator code were made plain"],
    "... and %n more problem(s)": ["... and %n more problem", "... and %n more problems"],
    "%n problem(s)": ["%n problem", "%n problems"],
    "%n problem(s) in %1": ["%n problem in %1", "%n problems in %1"],
    "Split into %n parts": ["Split into %n part", "Split into %n parts"],
    "%n chapter(s), %1 lines": ["%n chapter, %1 lines", "%n chapters, %1 lines"],
    "Imported %1: %n chapter(s), %2 lines": ["Imported %1: %n chapter, %2 lines",
                                             "Imported %1: %n chapters, %2 lines"],
}


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "translations/drova_en.ts"
    tree = ET.parse(path)
    tree.getroot().set("language", "en")
    for message in tree.getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source not in FORMS:
            print("no English plural for:", source)
            continue
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        translation.text = None
        for form in FORMS[source]:
            ET.SubElement(translation, "numerusform").text = form
    tree.write(path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
