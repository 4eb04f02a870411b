#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds the program and runs it.
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
sh tools/deps.sh $BUILD_PACKAGES
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBREVIX_TOOLS=OFF
cmake --build build-release --parallel "$(nproc)" --target brevix-setup
exec build-release/brevix-setup
