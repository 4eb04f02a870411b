#!/bin/sh
# Installs what is missing, builds the program and its tests and runs them all.
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
sh tools/deps.sh $BUILD_PACKAGES $TEST_PACKAGES
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVIX_TOOLS=OFF
cmake --build build-test --parallel "$(nproc)"
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
