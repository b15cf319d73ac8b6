# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the packages are built: the source at the commit they were built from goes
# beside them, as quorvane-<version>-source.tar.xz. git archive gives every file the commit's time
# and a fixed order; xz on one thread always packs alike. Built from a source tarball, not a git
# checkout, that tarball is the source.
set(source ${CPACK_QUORVANE_SOURCE_DIR})
set(name quorvane-${CPACK_PACKAGE_VERSION})
set(tarball ${CPACK_PACKAGE_DIRECTORY}/${name}-source.tar.xz)
find_program(GIT git)
if(NOT GIT OR NOT EXISTS ${source}/.git)
    message(STATUS "${source} is not a git checkout: no source tarball written")
    return()
endif()
execute_process(COMMAND ${GIT} -C ${source} status --porcelain --untracked-files=no
                OUTPUT_VARIABLE changes COMMAND_ERROR_IS_FATAL ANY)
if(changes)
    message(WARNING "${source} has uncommitted changes; ${tarball} holds the last commit only")
endif()
find_program(XZ xz REQUIRED)
execute_process(COMMAND ${GIT} -C ${source} archive --format=tar --prefix=${name}/ HEAD
                COMMAND ${XZ} --threads=1 -9 --stdout
                OUTPUT_FILE ${tarball} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "source: ${tarball}")
