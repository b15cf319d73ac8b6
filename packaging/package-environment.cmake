# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). SOURCE_DATE_EPOCH, unless given, is
# the last commit's time, so two builds of one commit give the same bytes: cpack's archives, strip
# and the Windows files' time stamps all take their times from it. In a source tarball,
# packaging/source-date holds that time instead, written there by git archive.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
execute_process(COMMAND git -C ${CPACK_QUORVANE_SOURCE_DIR} log -1 --format=%ct
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT epoch MATCHES "^[0-9]+$")
    file(STRINGS ${CPACK_QUORVANE_SOURCE_DIR}/packaging/source-date epoch REGEX "^[0-9]+$")
endif()
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no commit time: ${CPACK_QUORVANE_SOURCE_DIR} is neither a git checkout "
                        "nor a source tarball made by git archive")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
