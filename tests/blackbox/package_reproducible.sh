#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian package is reproducible: built twice from the same sources, in two
# build folders of different paths, it is the same file byte for byte, so that
# no build path, date or user gets into the program or the archive. Each build
# is a Release build of the program and its installed files alone.
# package_reproducible.sh <source folder>
. "$(dirname "$0")/lib.sh"

source="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

for build in first second/build; do
    step "building the package in $build"
    folder="$work/$build"
    {
        cmake -S "$source" -B "$folder" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBREVIX_TOOLS=OFF &&
            cmake --build "$folder" --parallel "$jobs" &&
            (cd "$folder" && cpack -G DEB -B "$folder/out")
    } >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; fail "the build in $build failed"; }
    ls "$folder"/out/*.deb >/dev/null 2>&1 || fail "no package was made in $build"
done

step "comparing the two packages"
one=$(ls "$work/first"/out/*.deb)
two=$(ls "$work/second/build"/out/*.deb)
if ! cmp "$one" "$two"; then
    # Say where they differ: the archive's members, then the files inside.
    for deb in "$one" "$two"; do
        ar tv "$deb" >&2
        mkdir -p "$deb.x" && dpkg-deb -R "$deb" "$deb.x"
        (cd "$deb.x" && find . -type f -exec md5sum {} + | LC_ALL=C sort -k2) >"$deb.md5"
    done
    diff "$one.md5" "$two.md5" >&2
    fail "the two builds made different packages"
fi
echo "ok"
