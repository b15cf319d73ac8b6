# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program with one argument and no display of any kind, and asserts that it prints what
# is expected, writes no error and exits 0: the answer must never need a window.
# cmake -DPROGRAM=<quorvane> -DARGUMENT=<option> -DEXPECTED=<regex> [-DEMULATOR=<runner>]
#       -P check_program_answers.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY
                        DISPLAY= ${EMULATOR} ${PROGRAM} ${ARGUMENT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${ARGUMENT} without a display exits with ${status}:\n${errors}")
endif()
if(NOT errors STREQUAL "")
    message(FATAL_ERROR "${ARGUMENT} writes errors:\n${errors}")
endif()
if(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "${ARGUMENT} prints\n${output}\nwhich does not match ${EXPECTED}")
endif()
