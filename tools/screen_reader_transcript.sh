#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What Orca says on the keyboard walks of blackbox_orca (the whole setup,
# then the abort), every utterance in order, as the suite heard it.
# Usage: sh tools/screen_reader_transcript.sh [program]   (default: build-test/brevix-setup)
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
sh tools/deps.sh $TEST_PACKAGES
program=$(realpath "${1:-build-test/brevix-setup}")
transcript=$(mktemp)
status=0
sh tests/blackbox/orca.sh "$program" "$transcript" >/dev/null || status=$?
cat "$transcript"
rm -f "$transcript"
exit $status
