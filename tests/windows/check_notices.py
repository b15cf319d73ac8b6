#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_notices.py FOLDER OWN_FILE...

Checks the licence files of a Windows program folder: LICENSE.txt holds the GPL, and NOTICES.txt
gives every other file in the folder, apart from the OWN_FILEs built from this project, its
component, version, licence, licence texts and source, names no file the folder lacks, and has
the full text of every licence it names, those that the Debian copyright files in it point to
included."""
import pathlib
import re
import sys

FIELDS = ("Component", "Version", "Licence", "Licence texts", "Source")
# A licence text shorter than this is a pointer to one, not the text.
SHORTEST_TEXT = 500


def notices_of(text):
    """{file: {field: value}} from the list of files, and {licence name: text} from the texts."""
    notices, current = {}, None
    for line in text.split("\nLicence text: ")[0].splitlines():
        if line.startswith("File: "):
            current = notices.setdefault(line[len("File: "):], {})
        elif current is not None and ": " in line:
            field, value = line.split(": ", 1)
            current[field] = value
    texts = {}
    for section in text.split("\nLicence text: ")[1:]:
        header, _, body = section.partition("\n")
        body = body.split("\n", 2)[-1]  # the origin and the rule under the header
        for name in header.split(", also called "):
            for alias in name.split(", "):
                texts[alias] = body
    return notices, texts


def main(folder, *own_files):
    folder = pathlib.Path(folder)
    problems = []
    licence = folder / "LICENSE.txt"
    if not licence.is_file() or "GNU GENERAL PUBLIC LICENSE" not in licence.read_text():
        problems.append("LICENSE.txt is missing or is not the GPL")
    notices, texts = notices_of((folder / "NOTICES.txt").read_text())
    shipped = {path.relative_to(folder).as_posix() for path in folder.rglob("*") if path.is_file()}
    for name in sorted(shipped - set(own_files) - {"LICENSE.txt", "NOTICES.txt"}):
        notice = notices.get(name)
        if notice is None:
            problems.append(f"{name} has no notice")
            continue
        problems += [f"{name}: no {field}" for field in FIELDS if not notice.get(field)]
    problems += [f"the notices name {name}, which is not shipped" for name in notices
                 if name not in shipped]
    named = {licence for notice in notices.values()
             for licence in notice.get("Licence texts", "").split(", ") if licence}
    for text in texts.values():
        named |= set(re.findall(r"/usr/share/common-licenses/([A-Za-z0-9.+-]*[A-Za-z0-9+])", text))
    problems += [f"no text of {name}" for name in sorted(named)
                 if len(texts.get(name, "")) < SHORTEST_TEXT]
    if problems:
        sys.exit("\n".join(problems))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(*sys.argv[1:])
