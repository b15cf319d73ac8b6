# SPDX-License-Identifier: GPL-3.0-or-later
# Asserts the installed manual page renders without a single warning from man, and documents
# every option the installed program's --help lists.
# cmake -DSTAGING=<prefix> -P check_manual_page.cmake
set(page ${STAGING}/share/man/man1/quorvane.1.gz)
set(man ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 man)

execute_process(COMMAND ${man} --warnings -E UTF-8 -l -Tutf8 -Z ${page} OUTPUT_QUIET
                ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man --warnings on ${page} exits with ${status}:\n${warnings}")
endif()

execute_process(COMMAND ${man} -l ${page} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM DISPLAY=
                        ${STAGING}/bin/quorvane --help
                OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "--[a-z][-a-z]*" options "${help}")
if(NOT options)
    message(FATAL_ERROR "The program's --help lists no option:\n${help}")
endif()
foreach(option IN LISTS options)
    string(FIND "${text}" "${option}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The manual page does not document ${option}, which --help lists")
    endif()
endforeach()
