#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""copy-qt-resource.py QT_VERSION RESOURCE OUTPUT

Copies a file of Qt Widgets' own resources (":/qt-project.org/...") out of this machine's Qt, as
Debian's PyQt6 loads it, to OUTPUT: the web page leaves Qt's images out and carries the few its
style draws with. Fails unless this machine's Qt is QT_VERSION, the page's."""
import os
import sys

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
from PyQt6 import QtWidgets  # noqa: E402,F401  (loading Qt Widgets registers its resources)
from PyQt6.QtCore import QT_VERSION_STR, QFile, QIODevice  # noqa: E402


def main(qt_version, resource, output):
    if QT_VERSION_STR != qt_version:
        sys.exit(f"copy-qt-resource.py: this machine's Qt is {QT_VERSION_STR}, "
                 f"the page's {qt_version}")
    source = QFile(resource)
    if not source.open(QIODevice.OpenModeFlag.ReadOnly):
        sys.exit(f"copy-qt-resource.py: Qt has no {resource}")
    with open(output, "wb") as copy:
        copy.write(bytes(source.readAll()))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
