#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
"""Cuts the Chinese design faces down to the characters the screens show.

    layouts/fonts/make_fonts.py [--source-dir /usr/share/fonts/opentype/noto]

Reads Noto Serif CJK SC and Noto Sans Mono CJK SC (Debian package fonts-noto-cjk)
and writes, next to this script, one small OpenType file for each face and weight
the designs use. Each keeps only the glyphs of printable ASCII, of Latin-1's letters, of a
few common Chinese punctuation marks and of every non-ASCII character in the texts of the
screens (the .ui files and the sources that hold the program's texts), with
their outlines, metrics, hints and layout rules unchanged, under a family name
of its own so that it never stands in for the whole face elsewhere. Needs the
Debian package python3-fonttools. Run it again whenever a screen text gains a
character; tst_bundled_fonts fails until then.
"""
import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent

# Files whose texts the screens show.
TEXT_SOURCES = [
    *sorted((ROOT / "layouts").glob("*.ui")),
    *sorted((ROOT / "challenge" / "rules").glob("*.cpp")),
    *sorted((ROOT / "challenge" / "rules").glob("*.h")),
    *sorted((ROOT / "challenge").glob("*.cpp")),
    *sorted((ROOT / "welcome").glob("*.cpp")),
    *sorted((ROOT / "welcome").glob("*.h")),
    *sorted((ROOT / "layouts").glob("*.cpp")),
]
# Punctuation a pupil's name or a teacher's edit of a text may bring.
EXTRA = "，。！？：；、（）“”‘’…—·　"
# Latin-1's letters. With them fontconfig counts the faces as English ones (its "en" needs a
# few accented letters), and the toolkit then draws the Latin and the Chinese runs of a text
# from one instance of a face at a size: without them it sets up a second one for every size
# of every screen, at start-up.
LATIN1_LETTERS = "".join(chr(c) for c in range(0xC0, 0x100) if c not in (0xD7, 0xF7))

# (source file, face in the collection, output file, family, style)
FACES = [
    ("NotoSerifCJK-Regular.ttc", "Noto Serif CJK SC", "ZorvickSerif-Regular.otf", "Zorvick Serif", "Regular"),
    ("NotoSerifCJK-Bold.ttc", "Noto Serif CJK SC Bold", "ZorvickSerif-Bold.otf", "Zorvick Serif", "Bold"),
    ("NotoSansCJK-Regular.ttc", "Noto Sans Mono CJK SC", "ZorvickSansMono-Regular.otf", "Zorvick Sans Mono",
     "Regular"),
    ("NotoSansCJK-Bold.ttc", "Noto Sans Mono CJK SC Bold", "ZorvickSansMono-Bold.otf", "Zorvick Sans Mono",
     "Bold"),
]


def screen_characters():
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in TEXT_SOURCES:
        chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    chars.update(EXTRA)
    chars.update(LATIN1_LETTERS)
    return "".join(sorted(chars))


def find_face(collection, full_name):
    for font in collection.fonts:
        if font["name"].getDebugName(4) == full_name:
            return font
    raise SystemExit(f"make_fonts: no face '{full_name}' in the collection")


def rename(font, family, style):
    postscript = f"{family.replace(' ', '')}-{style}"
    full = f"{family} {style}" if style != "Regular" else family
    names = {1: family, 2: style, 3: f"{postscript};zorvick", 4: full, 6: postscript, 16: family, 17: style}
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in names and n.nameID not in (18, 21, 22)]
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    top.FullName = full
    top.FamilyName = family


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", default="/usr/share/fonts/opentype/noto")
    args = parser.parse_args()
    text = screen_characters()
    print(f"make_fonts: {len(text)} characters", file=sys.stderr)
    for source, face, output, family, style in FACES:
        # The source's own timestamp is kept: the same inputs make the same files.
        collection = TTCollection(str(pathlib.Path(args.source_dir) / source), recalcTimestamp=False)
        font = find_face(collection, face)
        options = subset.Options()
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.recalc_timestamp = False
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        rename(font, family, style)
        font.save(str(HERE / output))
        print(f"make_fonts: {output}: {(HERE / output).stat().st_size} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
