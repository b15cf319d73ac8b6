#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the site's two files that name what this build holds: the page's script, with the
program's size for its progress bar, and the offline worker, with every file of this version and
its SHA-256 (the version itself a digest of them all), so that a new build is a new version.

    stamp-site.py SITE PAGE_SCRIPT WORKER

PAGE_SCRIPT and WORKER are the templates; their stamped copies go into SITE under their names.
"""
import hashlib
import json
import pathlib
import sys

TWIN_SUFFIXES = {'.br', '.gz'}


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding='utf-8') != text:
        path.write_text(text, encoding='utf-8')


def stamp(site, page_script, worker):
    program_bytes = (site / 'quorvane.wasm').stat().st_size
    write_if_changed(site / page_script.name,
                     page_script.read_text(encoding='utf-8').replace('@PROGRAM_BYTES@',
                                                                     str(program_bytes)))
    files = [[path.name, hashlib.sha256(path.read_bytes()).hexdigest()]
             for path in sorted(site.iterdir())
             if path.is_file() and path.suffix not in TWIN_SUFFIXES and path.name != worker.name]
    version = hashlib.sha256(json.dumps(files).encode()).hexdigest()[:16]
    write_if_changed(site / worker.name,
                     worker.read_text(encoding='utf-8')
                     .replace('@SITE_VERSION@', version)
                     .replace('@SITE_FILES@', json.dumps(files, separators=(',', ':'))))


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    stamp(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]))
