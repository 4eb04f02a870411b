#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the benchmark in Release in build-bench/ and runs it: start-up,
# memory, timed screens, idle cost, tree and menu, on offscreen and on Xvfb
# with a window manager, side by side with a bare Qt program.
# Extra arguments go to the driver (e.g. --platforms offscreen --reps 1).
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
sh tools/deps.sh $BUILD_PACKAGES xvfb xauth icewm x11-utils
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBREVIX_BENCH=ON -DBUILD_TESTING=OFF \
    -DBREVIX_TOOLS=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)" \
    --target brevix-bench brevix-bench-probe brevix-bench-bare
exec build-bench/bench/brevix-bench --probe build-bench/bench/brevix-bench-probe \
    --bare build-bench/bench/brevix-bench-bare "$@"
