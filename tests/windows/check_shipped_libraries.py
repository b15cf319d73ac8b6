#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_shipped_libraries.py FOLDER WINDOWS_DLL_FOLDER

Asserts that a Windows program folder ships exactly the DLLs it loads: every DLL that the
programs and the Qt plugins in FOLDER import, directly or through each other, is either in FOLDER
or one Windows itself provides (a DLL of that name in WINDOWS_DLL_FOLDER, such as Wine's
built-in ones); every DLL in FOLDER is loaded that way; and none carries debugging information."""
import pathlib
import sys

import pefile


def section_names(image):
    """Section names; long ones ("/4") stand for an offset into the COFF string table."""
    header = image.FILE_HEADER
    strings = image.__data__[header.PointerToSymbolTable + 18 * header.NumberOfSymbols:]
    for section in image.sections:
        name = section.Name.rstrip(b"\0")
        if name.startswith(b"/") and header.PointerToSymbolTable:
            offset = int(name[1:])
            name = strings[offset:strings.index(b"\0", offset)]
        yield name.decode()


def imports_of(path):
    image = pefile.PE(str(path), fast_load=True)
    image.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    names = [entry.dll.decode().lower() for entry in getattr(image, "DIRECTORY_ENTRY_IMPORT", [])]
    has_debug_information = any(name.startswith(".debug") for name in section_names(image))
    return names, has_debug_information


def main(folder, windows_dlls):
    folder = pathlib.Path(folder)
    shipped = {path.name.lower(): path for path in folder.glob("*.dll")}
    provided = {path.name.lower() for path in pathlib.Path(windows_dlls).glob("*.dll")}
    # Windows loads the programs; Qt loads its plugins by name from the folders beside them.
    roots = list(folder.glob("*.exe")) + list(folder.glob("*/*.dll"))
    roots = [path for path in roots if path.name.lower() != "uninstall.exe"]
    problems = []
    loaded, pending = set(), list(roots)
    while pending:
        path = pending.pop()
        names, has_debug_information = imports_of(path)
        if has_debug_information:
            problems.append(f"{path.relative_to(folder)} is not stripped")
        for name in names:
            if name in shipped and name not in loaded:
                loaded.add(name)
                pending.append(shipped[name])
            elif name not in shipped and name not in provided and not name.startswith("api-ms-"):
                problems.append(f"{path.relative_to(folder)} needs {name}, which is not shipped")
    problems += [f"{name} is shipped but nothing loads it" for name in shipped if name not in loaded]
    if not roots:
        problems.append(f"no program in {folder}")
    if problems:
        sys.exit("\n".join(sorted(set(problems))))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
