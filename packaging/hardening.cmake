# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the package is built: hardening-check must find every hardening feature in the
# packaged program, and say "no" to none. tools/install-deps.sh package installs it (devscripts).
find_program(HARDENING_CHECK hardening-check)
find_program(DPKG_DEB dpkg-deb REQUIRED)
if(NOT HARDENING_CHECK)
    message(FATAL_ERROR "hardening-check is missing: run tools/install-deps.sh package")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(unpacked ${CPACK_TOPLEVEL_DIRECTORY}/hardening-check)
    file(REMOVE_RECURSE ${unpacked})
    execute_process(COMMAND ${DPKG_DEB} --extract ${package} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${HARDENING_CHECK} ${unpacked}/usr/bin/quorvane
                    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
    message(STATUS "hardening-check on ${package}:\n${report}")
    if(NOT status EQUAL 0 OR report MATCHES ": no")
        message(FATAL_ERROR "hardening-check finds a protection missing from ${package}")
    endif()
endforeach()
