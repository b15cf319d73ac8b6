# SPDX-License-Identifier: GPL-3.0-or-later
# Asserts a staged install holds exactly the files a desktop needs, where it looks for them, and
# that the installed copies are the project's own files.
# cmake -DSTAGING=<prefix> -DSOURCE_DIR=<source tree> -DAPP_ID=<id> -P check_layout.cmake

# Installed file, then the source file it is a copy of ("-" for files the build makes).
set(files
    bin/quorvane -
    share/quorvane/Quorvane.hlp assets/Quorvane.hlp
    share/applications/${APP_ID}.desktop packaging/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml -
    share/doc/quorvane/copyright packaging/copyright
    share/doc/quorvane/changelog.gz -
    share/man/man1/quorvane.1.gz -
    share/icons/hicolor/scalable/apps/${APP_ID}.svg assets/quorvane.svg)
foreach(size 16 32 48 64 128 256)
    list(APPEND files share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png
         assets/quorvane-${size}.png)
endforeach()

set(expected)
set(copies)
while(files)
    list(POP_FRONT files installed_file source_file)
    list(APPEND expected ${installed_file})
    if(NOT source_file STREQUAL "-")
        list(APPEND copies ${installed_file} ${source_file})
    endif()
endwhile()

list(SORT expected)
file(GLOB_RECURSE installed RELATIVE ${STAGING} ${STAGING}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " expected "${expected}")
    string(REPLACE ";" "\n  " installed "${installed}")
    message(FATAL_ERROR "Expected in ${STAGING}:\n  ${expected}\nfound:\n  ${installed}")
endif()

while(copies)
    list(POP_FRONT copies installed_file source_file)
    file(SHA256 ${STAGING}/${installed_file} installed_hash)
    file(SHA256 ${SOURCE_DIR}/${source_file} source_hash)
    if(NOT installed_hash STREQUAL source_hash)
        message(FATAL_ERROR "${installed_file} is not a copy of ${source_file}")
    endif()
endwhile()

# The menu shows the icon the desktop entry names, so that name must be the installed one.
file(STRINGS ${STAGING}/share/applications/${APP_ID}.desktop icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "The desktop entry names \"${icon_line}\", the installed icon is ${APP_ID}")
endif()
