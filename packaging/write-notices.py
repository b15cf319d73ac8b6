#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""write-notices.py OUTPUT KIND VERSION QT_VERSION QT_SOURCE_RECORD QT_BUILD_SCRIPT NAME=PATH...

Writes the notices for the Windows folder (KIND "windows") or the web page's folder (KIND "web"):
for every file NAME shipped there that this project does not build, or that the program is built
with (NAME "quorvane.wasm: ..."), where PATH is where the build takes it from, its component,
exact version, licence and where its exact source comes from; then the full text of every licence
it names, read from this machine's Debian copyright files and /usr/share/common-licenses, never
from this project. QT_SOURCE_RECORD names the Debian source package Qt was built from
("qt6-base 6.8.2+dfsg-9+deb13u2"); every other file must belong to an installed Debian package."""
import os
import pathlib
import re
import subprocess
import sys

COMMON_LICENSES = pathlib.Path("/usr/share/common-licenses")
RULE = "=" * 78

# What each Debian source package's files are, and under which licences; the texts named last
# are given in full below the list.
SOURCE_PACKAGES = {
    "qt6-base": (
        "LGPL-3 (Qt also offers it under GPL-2 and GPL-3). The third-party code built into Qt "
        "(zlib, libpng, PCRE2, FreeType, HarfBuzz, double-conversion, md4c and others) is under "
        "the licences that Debian's copyright file for qt6-base gives for it.",
        ["LGPL-3", "GPL-2", "GPL-3"]),
    "gcc-mingw-w64": (
        "GPL-3+ with the GCC Runtime Library Exception 3.1, whose text is in Debian's copyright "
        "file for gcc-mingw-w64.",
        ["GPL-3"]),
    "mingw-w64": (
        "Expat, BSD-3-clause-Lockless and BSD-3-clause, as Debian's copyright file for mingw-w64 "
        "gives them for mingw-w64-libraries/winpthreads.",
        []),
    "emscripten": (
        "Expat or NCSA for Emscripten's own code; its C library (from musl), C++ library (LLVM's "
        "libc++ and libc++abi) and compiler run time (compiler-rt) are under the licences that "
        "Debian's copyright file for emscripten gives for them.",
        []),
    "comic-neue": ("SIL-OFL-1.1, whose text is in Debian's copyright file for "
                         "fonts-comic-neue.", []),
    "fonts-dejavu": ("The Bitstream Vera Fonts licence for the glyphs from Bitstream Vera, public "
                     "domain for the DejaVu changes, and the licences of the other glyphs "
                     "imported, as Debian's copyright file for fonts-dejavu-core gives them.", []),
}

COMPONENTS = {
    "libstdc++-6.dll": "GCC's C++ standard library (libstdc++)",
    "libgcc_s_seh-1.dll": "GCC's low-level run-time library (libgcc)",
    "libssp-0.dll": "GCC's stack protector library (libssp)",
    "libwinpthread-1.dll": "mingw-w64's POSIX threads library (winpthreads)",
    "quorvane.wasm: Emscripten's libraries": (
        "Emscripten's C and C++ libraries and run time, linked into the program"),
    "quorvane.js: Emscripten's run time": "Emscripten's JavaScript run time, around the program",
    "quorvane.wasm: ComicNeue-Regular.otf": "The Comic Neue font, carried in the program",
    "quorvane.wasm: QuorvaneSans.ttf": (
        "Quorvane Sans, carried in the program: the DejaVu Sans font cut down to the characters "
        "the program can draw (assets/subset-font.py in Quorvane's source) and, as the Bitstream "
        "Vera licence asks of a modified font, renamed"),
}

# What each kind of folder says of itself before the list.
INTRODUCTIONS = {
    "windows": ("for Windows", "installer and the zip", "tools/build-qt-windows.sh", [
        "Qt is linked as DLLs. Under the LGPL you may replace them with Qt DLLs of the same",
        "version that you built yourself, from the source named below or changed by you.",
        "",
        "The other files in this folder are not built from Quorvane's source. Each is listed",
    ]),
    "web": ("for the web", "zip of this page", "tools/build-qt-wasm.sh", [
        "Qt and Emscripten's libraries are linked into quorvane.wasm, and the program as a whole",
        "is under the GPL; you may rebuild it with Qt and Emscripten built yourself, from the",
        "sources named below or changed by you.",
        "",
        "qtloader.js is Qt's, and quorvane.wasm and quorvane.js hold what the program is built",
        "with. Each is listed",
    ]),
}


def dpkg_query(package, field):
    return subprocess.run(["dpkg-query", "-W", "-f=${" + field + "}", package], check=True,
                          capture_output=True, text=True).stdout.strip()


def owning_package(path):
    """The installed Debian package that holds PATH, as dpkg -S names it."""
    result = subprocess.run(["dpkg", "-S", os.path.realpath(path)], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"write-notices.py: no Debian package holds {path}")
    return result.stdout.split(":")[0]


def debian_source(package, version):
    return (f"Debian's source package {package} {version} (apt-get source {package}={version}, "
            f"or https://snapshot.debian.org/package/{package}/{version}/)")


def qt_notice(name, qt_version, qt_source, build_script):
    source_package, source_version = qt_source
    script = pathlib.Path(build_script).read_text()
    configure = re.search(r"^(?:configure|CONFIGURE)=\((.*?)\)$", script, re.S | re.M)
    if not configure:
        sys.exit(f"write-notices.py: no configure=(...) in {build_script}")
    flags = " ".join(configure.group(1).split())
    return {
        "File": name,
        "Component": f"Qt {qt_version} (qtbase)",
        "Version": f"{qt_version}, Debian source package {source_package} {source_version}",
        "Source": (f"{debian_source(source_package, source_version)}, with Debian's patches, "
                   f"cross-built as tools/{pathlib.Path(build_script).name} in Quorvane's source "
                   f"tarball builds it: {flags}"),
        "source package": source_package,
        "copyright": copyright_of("qt6-base-dev"),
    }


def copyright_of(package):
    """The Debian copyright file of an installed package, and where it comes from."""
    path = pathlib.Path("/usr/share/doc") / package / "copyright"
    return path, f"{path}, Debian package {package} {dpkg_query(package, 'Version')}"


def debian_notice(name, path):
    package = owning_package(path)
    source_package = dpkg_query(package, "source:Package")
    source_version = dpkg_query(package, "source:Version")
    built_using = dpkg_query(package, "Built-Using")
    source = debian_source(source_package, source_version)
    if built_using:
        source += f", built with the source of {built_using}"
    if name not in COMPONENTS:
        sys.exit(f"write-notices.py: {name} has no notice; describe it in COMPONENTS")
    return {
        "File": name,
        "Component": COMPONENTS[name],
        "Version": f"{dpkg_query(package, 'Version')} (Debian package {package})",
        "Source": source,
        "source package": source_package,
        "copyright": copyright_of(package),
    }


def licence_texts(notices):
    """(names, origin, text) of every licence the notices name, and of every common licence the
    Debian copyright files among them refer to."""
    texts, wanted = [], []
    for notice in notices:
        for licence in notice["Licence texts"].split(", "):
            if licence not in wanted:
                wanted.append(licence)
    copyrights = {notice["source package"]: notice["copyright"] for notice in notices}
    for source_package, (copyright_file, origin) in copyrights.items():
        text = copyright_file.read_text()
        texts.append(([f"Debian copyright: {source_package}"], origin, text))
        for name in re.findall(r"/usr/share/common-licenses/([A-Za-z0-9.+-]*[A-Za-z0-9+])", text):
            if name not in wanted:
                wanted.append(name)
    by_file = {}
    for name in wanted:
        if name.startswith("Debian copyright: "):
            continue
        real = (COMMON_LICENSES / name).resolve()
        by_file.setdefault(real, []).append(name)
    for real, names in sorted(by_file.items()):
        names.sort(key=lambda name: name != real.name)
        texts.append((names, real, real.read_text()))
    return texts


def write(output, kind, version, notices):
    platform, packages, qt_script, introduction = INTRODUCTIONS[kind]
    lines = [
        f"Quorvane {version} {platform}: notices",
        "",
        "Quorvane is free software: you can redistribute it and/or modify it under the terms of",
        "the GNU General Public License as published by the Free Software Foundation, either",
        "version 3 of the License, or (at your option) any later version. Its text is in",
        "LICENSE.txt beside this file.",
        "",
        f"Its source comes with these binaries: quorvane-{version}-source.tar.xz, published",
        f"beside the {packages}, holds the source of the commit they were built from, with",
        f"everything needed to build them again, {qt_script} included. Whoever hands these",
        "binaries on hands on that tarball with them, or offers it as the GPL says.",
        "",
        *introduction,
        "with its component, exact version, licence and the Debian source package its exact",
        "source comes from; the texts of the licences follow the list.",
        "",
        RULE,
        "Files",
        RULE,
    ]
    for notice in notices:
        lines.append("")
        for key in ("File", "Component", "Version", "Licence", "Licence texts", "Source"):
            lines.append(f"{key}: {notice[key]}")
    for names, origin, text in licence_texts(notices):
        also = f", also called {', '.join(names[1:])}" if len(names) > 1 else ""
        lines += ["", RULE, f"Licence text: {names[0]}{also}", f"(from {origin})", RULE, "",
                  text.rstrip("\n")]
    pathlib.Path(output).write_text("\n".join(lines) + "\n")


def main(output, kind, version, qt_version, qt_source_record, build_script, *files):
    qt_source = pathlib.Path(qt_source_record).read_text().split()
    qt_prefix = pathlib.Path(qt_source_record).parent.resolve()
    notices = []
    for entry in files:
        name, path = entry.split("=", 1)
        if pathlib.Path(path).resolve().is_relative_to(qt_prefix):
            notice = qt_notice(name, qt_version, qt_source, build_script)
        else:
            notice = debian_notice(name, path)
        if notice["source package"] not in SOURCE_PACKAGES:
            sys.exit(f"write-notices.py: no licence known for {name} from "
                     f"{notice['source package']}; add it to SOURCE_PACKAGES")
        licence, texts = SOURCE_PACKAGES[notice["source package"]]
        notice["Licence"] = licence
        notice["Licence texts"] = ", ".join(texts + [f"Debian copyright: {notice['source package']}"])
        notices.append(notice)
    write(output, kind, version, sorted(notices, key=lambda notice: notice["File"].lower()))


if __name__ == "__main__":
    if len(sys.argv) < 8:
        sys.exit(__doc__)
    main(*sys.argv[1:])
