#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""subset-font.py FULL_FONT OUTPUT FAMILY TEXT_FILE...

Writes OUTPUT, the face FULL_FONT cut down to the characters the web page's program can draw,
under the family name FAMILY (a modified DejaVu or Bitstream Vera face must not keep its name).
Each TEXT_FILE (the program's sources, its help file) must be drawable with the characters kept:
one that is not fails the build, so that no caption or message shows an empty box."""
import html
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# What a person can type into a box on a Western keyboard and what the program and Qt show:
# Latin-1, the Latin letters of Central and Eastern Europe, Windows' Western punctuation and
# signs (curly quotes, dashes, the euro), and the ellipsis Qt puts at the end of a cut-off text.
KEPT_RANGES = [
    (0x0020, 0x007E), (0x00A0, 0x00FF), (0x0100, 0x017F), (0x0192, 0x0192),
    (0x02C6, 0x02C6), (0x02DC, 0x02DC), (0x2013, 0x2014), (0x2018, 0x201A),
    (0x201C, 0x201E), (0x2020, 0x2022), (0x2026, 0x2026), (0x2030, 0x2030),
    (0x2039, 0x203A), (0x20AC, 0x20AC), (0x2122, 0x2122), (0xFFFD, 0xFFFD),
]

RENAMED_IDS = {1, 3, 4, 6, 16}


def kept_characters():
    return {code for first, last in KEPT_RANGES for code in range(first, last + 1)}


def missing_from(kept, text_files):
    missing = {}
    for path in text_files:
        text = html.unescape(pathlib.Path(path).read_text(encoding="utf-8"))
        for character in set(text):
            if ord(character) >= 0x20 and ord(character) not in kept:
                missing.setdefault(character, path)
    return missing


def rename(font, family):
    postscript_name = family.replace(" ", "")
    for record in font["name"].names:
        if record.nameID in RENAMED_IDS:
            record.string = postscript_name if record.nameID == 6 else family


def underline_as_released(font):
    # Debian's build of DejaVu Sans from its sources records the underline one thickness higher
    # than the released face that Qt draws the page with: the released place is kept.
    post = font["post"]
    post.underlinePosition -= post.underlineThickness


def main(full_font, output, family, *text_files):
    kept = kept_characters()
    missing = missing_from(kept, text_files)
    if missing:
        for character, path in sorted(missing.items()):
            print(f"subset-font.py: U+{ord(character):04X} {character!r} in {path} is not kept",
                  file=sys.stderr)
        return 1
    options = subset.Options()
    # Every Unicode name record is kept: the copyright and licence must travel with the face.
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM", "MATH"]
    # The face keeps its own time stamp, so that the program's bytes do not depend on the build's.
    font = TTFont(full_font, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=kept)
    subsetter.subset(font)
    rename(font, family)
    underline_as_released(font)
    font.save(output)
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
