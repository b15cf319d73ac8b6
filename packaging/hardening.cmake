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
# Fortification wraps the C library calls written in the source. memcpy and memmove also come from
# libstdc++'s containers, through __builtin_memcpy and __builtin_memmove, which it never wraps;
# hardening-check cannot tell these apart, so its "no" is a refusal only when it names another
# function.
set(unwrappable memcpy memmove)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(unpacked ${CPACK_TOPLEVEL_DIRECTORY}/hardening-check)
    file(REMOVE_RECURSE ${unpacked})
    file(MAKE_DIRECTORY ${unpacked})
    execute_process(COMMAND ${DPKG_DEB} --extract ${package} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${HARDENING_CHECK} --verbose ${skipped} ${unpacked}/usr/bin/quorvane
                    OUTPUT_VARIABLE report ERROR_VARIABLE report)
    message(STATUS "hardening-check on ${package}:\n${report}")
    string(REGEX MATCHALL "unprotected: [^\n]*" unprotected "${report}")
    list(TRANSFORM unprotected REPLACE "^unprotected: " "")
    list(REMOVE_ITEM unprotected ${unwrappable})
    string(REGEX MATCHALL "\n [^:\n]+: [^\n]*" verdicts "${report}")
    list(LENGTH verdicts verdict_count)
    list(FILTER verdicts INCLUDE REGEX ": no,")
    list(FILTER verdicts EXCLUDE REGEX "[(]ignored[)]$")
    if(NOT unprotected)
        list(FILTER verdicts EXCLUDE REGEX "Fortify Source functions: no, only unprotected")
    endif()
    # Branch protection (BTI and PAC) is AArch64's; Debian 13's hardening-check asks for it on
    # every machine, so elsewhere its "no" is no refusal. Debian 12's gives seven verdicts.
    if(NOT CPACK_QUORVANE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        list(FILTER verdicts EXCLUDE REGEX "Branch Protection: no,")
    endif()
    if(verdict_count LESS 7 OR verdicts)
        message(FATAL_ERROR "hardening-check finds a protection missing from ${package}")
    endif()
endforeach()
