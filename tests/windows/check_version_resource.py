#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_version_resource.py PROGRAM.exe PRODUCT VERSION DESCRIPTION

Reads the version resource and the icon back from a built Windows program and fails unless it
carries the icon and ProductName PRODUCT, FileVersion and ProductVersion VERSION and
FileDescription DESCRIPTION."""
import sys

import pefile


def version_strings(program):
    strings = {}
    for file_info in getattr(program, "FileInfo", []):
        for block in file_info:
            for table in getattr(block, "StringTable", []):
                for key, value in table.entries.items():
                    strings[key.decode()] = value.decode()
    return strings


def has_icon(program):
    if not hasattr(program, "DIRECTORY_ENTRY_RESOURCE"):
        return False
    kinds = {entry.id for entry in program.DIRECTORY_ENTRY_RESOURCE.entries}
    return pefile.RESOURCE_TYPE["RT_GROUP_ICON"] in kinds and pefile.RESOURCE_TYPE["RT_ICON"] in kinds


def main(path, product, version, description):
    program = pefile.PE(path)
    expected = {"ProductName": product, "FileVersion": version, "ProductVersion": version,
                "FileDescription": description}
    found = version_strings(program)
    wrong = [f"{key} is {found.get(key)!r}, not {value!r}" for key, value in expected.items()
             if found.get(key) != value]
    if not has_icon(program):
        wrong.append("no icon")
    if wrong:
        sys.exit(f"{path}: " + "; ".join(wrong))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
