#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes beside each file of the site its brotli twin (FILE.br, highest quality) and its gzip
twin (FILE.gz, level 9), which web servers hand out as they are instead of compressing each
request. Images that are compressed already get none. The twins carry no time stamp, so the same
site makes the same bytes.

    precompress.py SITE
"""
import gzip
import pathlib
import sys

import brotli

ALREADY_COMPRESSED = {'.png', '.br', '.gz'}


def write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def precompress(site):
    for twin in [*site.glob('*.br'), *site.glob('*.gz')]:
        if not twin.with_suffix('').exists():
            twin.unlink()
    for path in sorted(site.iterdir()):
        if not path.is_file() or path.suffix in ALREADY_COMPRESSED:
            continue
        data = path.read_bytes()
        write_if_changed(path.with_name(path.name + '.br'),
                         brotli.compress(data, quality=11, lgwin=24))
        write_if_changed(path.with_name(path.name + '.gz'),
                         gzip.compress(data, compresslevel=9, mtime=0))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    precompress(pathlib.Path(sys.argv[1]))
