# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the package is built: lintian, with every tag shown, must report no error and
# no warning on it. tools/install-deps.sh package installs lintian.
find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message(FATAL_ERROR "lintian is missing: run tools/install-deps.sh package")
endif()
# Lintian fails the metainfo on any warning of appstreamcli, and AppStream 1.0 warns that there
# is no homepage, which Quorvane does not have. The build's own test validates the metainfo
# strictly, with that one warning taken as a hint, so lintian's copy of the check is left out.
set(suppressed)
if(CPACK_QUORVANE_APPSTREAM_VERSION VERSION_GREATER_EQUAL 1.0)
    set(suppressed --suppress-tags appstream-metadata-validation-failed)
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND ${LINTIAN} -EIL +pedantic --fail-on error,warning ${suppressed} ${package}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lintian finds errors or warnings in ${package}")
    endif()
endforeach()
