# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest program under Wine (EMULATOR) on a Wine desktop of its own (DESKTOP) with Wine's
# null display driver: its windows are real Windows windows, with handles and UI Automation
# providers, and need no X display. DRIVER=x11 puts the desktop on the X display instead. The
# desktop's explorer hands on neither the program's exit status nor its standard error, where
# QtTest reports a crash: cmd runs the program and writes both to OUTPUT.stderr, and the status
# and the test's closing line in OUTPUT decide. With DPI, the Wine prefix's display is set
# to that many dots per inch first (96 is 100 %), which the null driver does not take, and the run
# starts with a new Wine server, which reads it.
function(windows_path unix_path result)
    string(REPLACE "/" "\\" path "${unix_path}")
    set(${result} "Z:${path}" PARENT_SCOPE)
endfunction()

windows_path("${PROGRAM}" program)
windows_path("${OUTPUT}" output)
windows_path("${OUTPUT}.stderr" errors)
file(REMOVE "${OUTPUT}" "${OUTPUT}.stderr")
if(NOT DEFINED DRIVER)
    set(DRIVER null)
endif()
# A new scale is read by a new Wine server: each step starts with none.
if(DEFINED DPI)
    execute_process(COMMAND ${EMULATOR} --server-gone COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${EMULATOR} reg add "HKCU\\Control Panel\\Desktop" /v LogPixels
                            /t REG_DWORD /d ${DPI} /f
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${EMULATOR} --server-gone COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${EMULATOR} explorer /desktop=${DESKTOP},1280x800,${DRIVER}
                        cmd /v:on /c ${program} -o "${output},txt" 2>${errors}
                        & echo exit status !errorlevel!>>${errors}
                TIMEOUT 600 RESULT_VARIABLE explorer_result)
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" results)
    message("${results}")
endif()
if(EXISTS "${OUTPUT}.stderr")
    file(READ "${OUTPUT}.stderr" errors_written)
    message("${PROGRAM}'s standard error:\n${errors_written}")
endif()
if(NOT errors_written MATCHES "exit status 0\r?\n")
    message(FATAL_ERROR "${PROGRAM} did not end with status 0 (explorer: ${explorer_result})")
endif()
if(NOT results MATCHES "\nTotals: [0-9]+ passed, 0 failed, [0-9]+ skipped")
    message(FATAL_ERROR "${PROGRAM} failed or did not finish")
endif()
