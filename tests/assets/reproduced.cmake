# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a generator of committed files and checks that it reproduces them byte
# for byte: every file it writes must be committed as written, and, where
# COMPLETE is set, every committed file must be written.
# Usage: cmake -DTOOL=<program> -DCOMMITTED=<folder> -DWORK=<folder> [-DSEED=ON] [-DCOMPLETE=ON] -P reproduced.cmake
#   SEED      the tool writes into a folder that already holds the committed files (the picture tool
#             writes its pictures among the other resources); it starts from a copy of them
#   COMPLETE  the tool writes the whole folder (the gallery writes every screenshot)
file(REMOVE_RECURSE ${WORK})
if(SEED)
    file(COPY ${COMMITTED}/ DESTINATION ${WORK})
else()
    file(MAKE_DIRECTORY ${WORK})
endif()
execute_process(COMMAND ${TOOL} ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed (${result}):\n${output}")
endif()
set(faults)
file(GLOB_RECURSE written RELATIVE ${WORK} ${WORK}/*)
foreach(file IN LISTS written)
    if(NOT EXISTS ${COMMITTED}/${file})
        list(APPEND faults "${file} is written but not committed")
        continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED}/${file} ${WORK}/${file}
        RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        list(APPEND faults "${file} differs from a fresh run (fresh copy in ${WORK})")
    endif()
endforeach()
if(COMPLETE)
    file(GLOB_RECURSE committed RELATIVE ${COMMITTED} ${COMMITTED}/*)
    foreach(file IN LISTS committed)
        if(NOT EXISTS ${WORK}/${file})
            list(APPEND faults "${file} is committed but no longer written")
        endif()
    endforeach()
endif()
if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
