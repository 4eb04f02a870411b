#!/bin/sh
# What Orca says on the screen-reader walk of blackbox_screen_reader: the
# same client and session, with Orca listening and its speech written to a
# transcript instead of a sound card. Not part of the test suite.
# Usage: sh tools/screen_reader_transcript.sh [program]   (default: build-test/brevix-setup)
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
sh tools/deps.sh $TEST_PACKAGES orca
program=$(realpath "${1:-build-test/brevix-setup}")
transcript=$(mktemp)
BB_ORCA_LOG="$transcript" sh tests/blackbox/screen_reader.sh "$program" >/dev/null
cat "$transcript"
rm -f "$transcript"
