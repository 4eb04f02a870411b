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
# check_files(<from> <to> <missing> [COMPARE]): appends to faults "<file> <missing>" for each file under
# <from> that <to> lacks, and with COMPARE, for each file both hold that differs.
function(check_files from to missing)
    file(GLOB_RECURSE files RELATIVE ${from} ${from}/*)
    foreach(file IN LISTS files)
        if(NOT EXISTS ${to}/${file})
            list(APPEND faults "${file} ${missing}")
        elseif(ARGN STREQUAL "COMPARE")
            execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${to}/${file} ${from}/${file}
                RESULT_VARIABLE differs)
            if(NOT differs EQUAL 0)
                list(APPEND faults "${file} differs from a fresh run (fresh copy in ${WORK})")
            endif()
        endif()
    endforeach()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()
set(faults)
check_files(${WORK} ${COMMITTED} "is written but not committed" COMPARE)
if(COMPLETE)
    check_files(${COMMITTED} ${WORK} "is committed but no longer written")
endif()
if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
