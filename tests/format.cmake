# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The sources are formatted as the committed .clang-format says.
# Usage: cmake -DSOURCE_DIR=<top of the tree> -DCLANG_FORMAT=<program> -P format.cmake
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is not installed (tools/packages.sh names it)")
endif()
set(files)
foreach(folder app pages widgets tests tools bench packaging)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${found})
endforeach()
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "no sources found under ${SOURCE_DIR}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror --style=file ${files}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "sources not formatted as .clang-format says (clang-format -i fixes them):\n${output}")
endif()
