# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds TARGET in BUILD_DIR, which must fail, and fail because HEADER is not
# found: any other build error fails the test, as does a build that succeeds.
# Usage: cmake -DBUILD_DIR=<dir> -DTARGET=<target> -DHEADER=<header> -P expect_missing_header.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} built, but it includes ${HEADER}, which must not be found")
endif()
string(FIND "${output}" "fatal error: ${HEADER}: No such file or directory" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${TARGET} failed, but not on the missing ${HEADER}:\n${output}")
endif()
# Nothing else may have gone wrong: that header is the only error.
string(REGEX MATCHALL "error:" errors "${output}")
list(LENGTH errors count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${TARGET} failed on ${HEADER}, and on more:\n${output}")
endif()
