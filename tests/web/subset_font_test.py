#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's cut of DejaVu Sans: renamed, as the Bitstream Vera licence asks of a modified face,
and refused where the program would draw a character it does not keep.

    subset_font_test.py SUBSET_SCRIPT FULL_FONT CARRIED_FONT"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

SUBSET_SCRIPT, FULL_FONT, CARRIED_FONT = sys.argv[1:4]
FORBIDDEN_IN_NAMES = ("DejaVu", "Bitstream", "Vera")
# Family, unique, full, PostScript and typographic family names.
NAME_IDS = (1, 3, 4, 6, 16)


class CarriedFace(unittest.TestCase):
    def test_names_of_the_face_are_its_own(self):
        names = TTFont(CARRIED_FONT)["name"]
        for record in names.names:
            if record.nameID in NAME_IDS:
                name = record.toUnicode()
                self.assertFalse(any(word in name for word in FORBIDDEN_IN_NAMES), name)
        self.assertEqual(names.getDebugName(1), "Quorvane Sans")

    def test_keeps_what_a_western_keyboard_types(self):
        kept = TTFont(CARRIED_FONT).getBestCmap()
        for character in "0123456789.-€£ÄéßčŁő…–“”":
            self.assertIn(ord(character), kept, character)

    def test_a_text_with_a_character_not_kept_fails_the_cut(self):
        with tempfile.TemporaryDirectory() as folder:
            text = pathlib.Path(folder, "caption.cpp")
            text.write_text('tr("Next → 5 &rarr;")', encoding="utf-8")
            result = subprocess.run(
                [sys.executable, SUBSET_SCRIPT, FULL_FONT, f"{folder}/out.ttf", "Quorvane Sans",
                 str(text)], capture_output=True, text=True)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("U+2192", result.stderr)
            self.assertFalse(pathlib.Path(folder, "out.ttf").exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
