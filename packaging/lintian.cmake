# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the package is built: lintian, with every tag shown, must report no error and
# no warning on it. tools/install-deps.sh package installs lintian.
find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message(FATAL_ERROR "lintian is missing: run tools/install-deps.sh package")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND ${LINTIAN} -EIL +pedantic --fail-on error,warning ${package}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lintian finds errors or warnings in ${package}")
    endif()
endforeach()
