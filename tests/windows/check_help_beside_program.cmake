# SPDX-License-Identifier: GPL-3.0-or-later
# Asserts the installed Windows program finds its help file beside itself: stages an install,
# puts the probe (which looks the help file up as the program does) beside the installed program
# and runs it there.
# cmake -DBUILD_DIR=<build tree> -DSTAGING=<folder> -DPROBE=<help_probe> -DEMULATOR=<runner>
#       -P check_help_beside_program.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../install/stage.cmake)

file(COPY ${PROBE} DESTINATION ${STAGING})
get_filename_component(probe_name ${PROBE} NAME)
execute_process(COMMAND ${EMULATOR} ${STAGING}/${probe_name} OUTPUT_VARIABLE found
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# Wine shows this machine's folders as drive Z:.
string(REGEX REPLACE "^[Zz]:" "" found "${found}")

set(expected ${STAGING}/Quorvane.hlp)
if(NOT found STREQUAL expected)
    message(FATAL_ERROR "The installed program opens \"${found}\", not ${expected}")
endif()
