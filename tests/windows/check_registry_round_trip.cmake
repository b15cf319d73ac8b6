# SPDX-License-Identifier: GPL-3.0-or-later
# Asserts that the settings store keeps the test window's geometry in the user's registry, under
# HKEY_CURRENT_USER\Software\<application>\<application>\CFG, as four text values that Windows'
# own reg tool lists, and reads back what it wrote.
# cmake -DEMULATOR=<runner> -DPROBE=<settings_probe> -DAPPLICATION=<name> -P check_registry_round_trip.cmake
set(application_key "HKCU\\Software\\${APPLICATION}")
set(geometry left 1200 top 2400 height 4800 width 4560.5)

execute_process(COMMAND ${EMULATOR} reg delete ${application_key} /f OUTPUT_QUIET ERROR_QUIET)
set(names)
set(values)
set(entries ${geometry})
while(entries)
    list(POP_FRONT entries name value)
    list(APPEND names ${name})
    list(APPEND values ${value})
endwhile()

execute_process(COMMAND ${EMULATOR} ${PROBE} save ${APPLICATION} ${values}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${EMULATOR} reg query "${application_key}\\${APPLICATION}\\CFG"
                OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
foreach(name value IN ZIP_LISTS names values)
    string(REPLACE "." "[.]" value_pattern ${value})
    if(NOT listed MATCHES "[\r\n] *${name} +REG_SZ +${value_pattern}[\r\n]")
        message(FATAL_ERROR "The registry does not hold ${name} = ${value} as text:\n${listed}")
    endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${PROBE} get ${APPLICATION} OUTPUT_VARIABLE read_back
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE ";" " " written "${values}")
execute_process(COMMAND ${EMULATOR} reg delete ${application_key} /f OUTPUT_QUIET ERROR_QUIET)
if(NOT read_back STREQUAL written)
    message(FATAL_ERROR "The store reads back \"${read_back}\", not \"${written}\"")
endif()
