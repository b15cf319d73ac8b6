# SPDX-License-Identifier: GPL-3.0-or-later
# Asserts the installed program finds the installed help file: stages an install, puts the probe
# (which looks the help file up as the program does) beside the installed program and runs it
# with standard data folders that hold no help file, as under a prefix the desktop does not know.
# cmake -DBUILD_DIR=<build tree> -DSTAGING=<prefix> -DPROBE=<help_probe> -P check_help_found.cmake
include(${CMAKE_CURRENT_LIST_DIR}/stage.cmake)

file(COPY ${PROBE} DESTINATION ${STAGING}/bin)
get_filename_component(probe_name ${PROBE} NAME)
set(no_data ${STAGING}/no-data)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${no_data} XDG_DATA_DIRS=${no_data}
                        ${STAGING}/bin/${probe_name} OUTPUT_VARIABLE found
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(expected ${STAGING}/share/quorvane/Quorvane.hlp)
if(found STREQUAL "")
    message(FATAL_ERROR "The installed program finds no help file; it should find ${expected}")
endif()
file(REAL_PATH ${found} found)
if(NOT found STREQUAL expected)
    message(FATAL_ERROR "The installed program opens ${found}, not ${expected}")
endif()
