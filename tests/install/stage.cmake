# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into an empty staging prefix, as a package would lay it out.
# cmake -DBUILD_DIR=<build tree> -DSTAGING=<prefix> -P stage.cmake
file(REMOVE_RECURSE ${STAGING})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGING}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
