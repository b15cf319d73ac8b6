# SPDX-License-Identifier: GPL-3.0-or-later
# Release builds are hardened as Debian hardens its packages. On Linux: dpkg-buildflags' compile
# and link flags with every hardening feature on (stack protector, fortified functions, read-only
# relocations, immediate binding), or the same flags where dpkg-buildflags is missing, but the
# optimisation and debugging information of the build type, not Debian's -O2 -g; on amd64
# also the stack-clash and control-flow protection that Debian 12's dpkg does not yet add. PIE
# comes from CMake, not only from the compiler's default. On Windows: the stack protector (mingw
# links libssp for it); mingw's linker already marks programs for ASLR, high-entropy addresses
# and NX.
# WebAssembly runs in the browser's sandbox, which checks every memory access itself.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR EMSCRIPTEN)
    return()
endif()

if(WIN32)
    add_compile_options(-fstack-protector-strong)
    add_link_options(-fstack-protector-strong)
    return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    set(hardening_flags)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        # Run in the source folder, so that its -ffile-prefix-map writes source paths as "./".
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS} --get ${kind}
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(hardening_${kind} UNIX_COMMAND "${flags}")
        list(FILTER hardening_${kind} EXCLUDE REGEX "^-(O.*|g)$")
    endforeach()
else()
    set(hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
    set(hardening_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
    set(hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    list(APPEND hardening_CXXFLAGS -fstack-clash-protection -fcf-protection)
endif()
list(REMOVE_DUPLICATES hardening_CXXFLAGS)
add_compile_options(${hardening_CPPFLAGS} ${hardening_CXXFLAGS})
add_link_options(${hardening_LDFLAGS})
