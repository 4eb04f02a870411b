#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds the program and its tests and runs them all.
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
sh tools/deps.sh $BUILD_PACKAGES $TEST_PACKAGES
# Every file says whose it is and under which licence.
reuse lint
# The developer tools and the benchmark are built as well, so that they cannot
# rot; the picture tool and the gallery are run against what they made
# (ctest -L assets), and the font tool's generator by tst_pixelfont.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVIX_TOOLS=ON -DBREVIX_BENCH=ON
cmake --build build-test --parallel "$(nproc)"
cmake --build build-test --parallel "$(nproc)" --target picturetool pixelfont gallery
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
# The in-process suites once more, built with the address, leak and
# undefined-behaviour sanitizers; the black-box and package runs are left out.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVIX_TOOLS=OFF -DBREVIX_SANITIZE=ON
cmake --build build-asan --parallel "$(nproc)"
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -LE 'blackbox|package'
