#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_hardening.py FOLDER PROGRAM

Reads the hardening flags back from every program and DLL in a Windows program folder: each must
allow address-space randomisation (relocatable, with high-entropy 64-bit addresses) and keep data
from running (NX); and PROGRAM, the one built here, must call the stack protector."""
import pathlib
import sys

import pefile

REQUIRED_FLAGS = {
    "IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE": "ASLR",
    "IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA": "high-entropy ASLR",
    "IMAGE_DLLCHARACTERISTICS_NX_COMPAT": "NX",
}
STACK_PROTECTOR_CALLS = {b"__stack_chk_fail", b"__stack_chk_guard"}


def missing_flags(image):
    flags = image.OPTIONAL_HEADER.DllCharacteristics
    return [name for flag, name in REQUIRED_FLAGS.items() if not flags & pefile.DLL_CHARACTERISTICS[flag]]


def imported_names(image):
    image.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    return {symbol.name for entry in getattr(image, "DIRECTORY_ENTRY_IMPORT", [])
            for symbol in entry.imports if symbol.name}


def main(folder, program):
    folder = pathlib.Path(folder)
    files = sorted(path for pattern in ("**/*.exe", "**/*.dll") for path in folder.glob(pattern))
    problems = []
    for path in files:
        image = pefile.PE(str(path), fast_load=True)
        missing = missing_flags(image)
        if missing:
            problems.append(f"{path.relative_to(folder)} lacks {', '.join(missing)}")
        if path.name.lower() == program.lower() and not imported_names(image) & STACK_PROTECTOR_CALLS:
            problems.append(f"{path.relative_to(folder)} does not call the stack protector")
    if not any(path.name.lower() == program.lower() for path in files):
        problems.append(f"no {program} in {folder}")
    if problems:
        sys.exit("\n".join(problems))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
