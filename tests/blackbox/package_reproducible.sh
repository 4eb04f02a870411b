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

step "reading the package for paths, dates and users"
# Nothing names the folder the build ran in or the sources' folder.
dpkg-deb -R "$one" "$work/unpacked" || fail "cannot unpack the package"
for path in "$work" "$(cd "$source" && pwd -P)"; do
    found=$(grep -r -l -F "$path" "$work/unpacked" | sed "s|^$work/unpacked||")
    [ -z "$found" ] || fail "the package names the folder $path in: $found"
done
# Every member of the archive, and the archive's own members, carry the
# commit's time and belong to root.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M')
{
    dpkg-deb --fsys-tarfile "$one" | tar -tv --numeric-owner --utc -f -
    dpkg-deb --ctrl-tarfile "$one" | tar -tv --numeric-owner --utc -f -
} >"$work/members" || fail "cannot list the package's members"
others=$(grep -v -F "$stamp" "$work/members") || true
[ -z "$others" ] || fail "members not dated $stamp: $others"
owners=$(awk '$2 != "0/0"' "$work/members")
[ -z "$owners" ] || fail "members not owned by root: $owners"
stamp=$(date -u -d "@$epoch" '+%b %-d %H:%M %Y')
others=$(TZ=UTC ar tv "$one" | tr -s ' ' | grep -v -F " 0/0 " ; TZ=UTC ar tv "$one" | tr -s ' ' | grep -v -F "$stamp") || true
[ -z "$others" ] || fail "the archive's own members are not root's or not dated $stamp: $others"
echo "ok"
