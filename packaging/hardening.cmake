# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the package is built: hardening-check must find every hardening feature in the
# packaged program, and say "no" to none. tools/install-deps.sh package installs it (devscripts).
#
# Control-flow protection is marked on a program only when every object linked into it is marked.
# The program's own code is built for it, but the C library's start files on Debian 12 are not
# (their _init starts without the landing instruction), so the mark cannot be there and is not
# asked for. Forcing the mark would claim a protection the start files lack.
find_program(HARDENING_CHECK hardening-check)
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(READELF readelf REQUIRED)
if(NOT HARDENING_CHECK)
    message(FATAL_ERROR "hardening-check is missing: run tools/install-deps.sh package")
endif()
set(skipped)
execute_process(COMMAND ${CPACK_QUORVANE_CXX_COMPILER} -print-file-name=Scrt1.o
                OUTPUT_VARIABLE start_file OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${READELF} --notes ${start_file} OUTPUT_VARIABLE start_file_notes
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT start_file_notes MATCHES "x86 feature: IBT, SHSTK")
    message(STATUS "${start_file} has no control-flow protection mark: hardening-check skips it")
    set(skipped --nocfprotection)
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(unpacked ${CPACK_TOPLEVEL_DIRECTORY}/hardening-check)
    file(REMOVE_RECURSE ${unpacked})
    execute_process(COMMAND ${DPKG_DEB} --extract ${package} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${HARDENING_CHECK} ${skipped} ${unpacked}/usr/bin/quorvane
                    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
    message(STATUS "hardening-check on ${package}:\n${report}")
    string(REGEX MATCHALL "[^\n]*: no,[^\n]*" refusals "${report}")
    list(FILTER refusals EXCLUDE REGEX "[(]ignored[)]$")
    if(NOT status EQUAL 0 OR refusals)
        message(FATAL_ERROR "hardening-check finds a protection missing from ${package}")
    endif()
endforeach()
