#!/usr/bin/python3
"""Reads a machine-readable (DEP-5) copyright file with python3-debian's reader, which refuses a
malformed one, and checks that every licence a Files paragraph names without its text has a
stand-alone License paragraph. Prints, for each PATH given, the licence of the Files paragraph
that covers it (the last that matches, as the format says). Exits 1 on any fault.

    dep5.py COPYRIGHT [PATH...]
"""
import sys

from debian.copyright import Copyright, LicenseParagraph


def main():
    with open(sys.argv[1], encoding="utf-8") as text:
        copyright = Copyright(text, strict=True)
    standalone = {
        paragraph.license.synopsis
        for paragraph in copyright.all_paragraphs()
        if isinstance(paragraph, LicenseParagraph)
    }
    for paragraph in copyright.all_files_paragraphs():
        licence = paragraph.license
        if not licence.text and licence.synopsis not in standalone:
            print(f"no text for the licence {licence.synopsis}", file=sys.stderr)
            return 1
    for path in sys.argv[2:]:
        paragraph = copyright.find_files_paragraph(path)
        if paragraph is None:
            print(f"no Files paragraph covers {path}", file=sys.stderr)
            return 1
        print(paragraph.license.synopsis)
    return 0


if __name__ == "__main__":
    sys.exit(main())
