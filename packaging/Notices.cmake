# SPDX-License-Identifier: GPL-3.0-or-later
# The qt prefix the build uses, and the rule that writes NOTICES.txt in the current binary folder
# for a folder of KIND ("windows", "web"): for every input <name in the notices>=<file it comes
# from>, its component, version, licence and source, and the licence texts from this machine's
# Debian packages. find-qt-kit.sh records which Debian source Qt was built from;
# QT_BUILD_SCRIPT is the script that builds that Qt.
get_filename_component(QUORVANE_QT_PREFIX ${Qt6_DIR}/../../.. ABSOLUTE)

function(quorvane_write_notices kind qt_build_script)
    set(qt_source_record ${QUORVANE_QT_PREFIX}/source-package)
    if(NOT EXISTS ${qt_source_record})
        message(FATAL_ERROR "${qt_source_record} is missing: run tools/install-deps.sh ${kind}")
    endif()
    find_program(SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
    set(writer ${PROJECT_SOURCE_DIR}/packaging/write-notices.py)
    add_custom_command(OUTPUT NOTICES.txt
                       COMMAND ${SYSTEM_PYTHON3} ${writer} NOTICES.txt ${kind} ${PROJECT_VERSION}
                               ${Qt6_VERSION} ${qt_source_record} ${qt_build_script} ${ARGN}
                       DEPENDS ${writer} ${qt_source_record} ${qt_build_script} VERBATIM)
endfunction()
