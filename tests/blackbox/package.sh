#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian package: built by CPack from the build tree, it passes lintian
# without an error or a warning, depends on the Qt libraries, unpacks the
# program (a game, in /usr/games), its manual page, copyright file, changelog,
# menu entry, description and icons (sharp in every theme size) to their
# places, and the program it installs starts under a real window manager, also
# at 200 % and at 150 %, which it shows at 200 %. On CI it is installed, started
# as the menu entry starts it, and purged without a trace.
# package.sh <build folder>
. "$(dirname "$0")/lib.sh"

build="$1"
id=org.telvaro.BrevixSetup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step "building the package"
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no package was made"

step "checking the package with lintian"
lintian --fail-on error,warning --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian finds errors or warnings"; }
if grep -E '^[EW]: ' "$work/lintian.log" >&2; then fail "lintian finds errors or warnings"; fi

step "reading the package's control data"
[ "$(dpkg-deb -f "$deb" Package)" = "brevix-setup" ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = "games" ] || fail "the package is not in the games section"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "cannot read the project's version"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not the project's $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done

step "unpacking the package"
root="$work/root"
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
expected="./usr/games/brevix-setup
./usr/share/applications/$id.desktop
./usr/share/doc/brevix-setup/changelog.gz
./usr/share/doc/brevix-setup/copyright
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/22x22/apps/$id.png
./usr/share/icons/hicolor/24x24/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/96x96/apps/$id.png
./usr/share/man/man6/brevix-setup.6.gz
./usr/share/metainfo/$id.metainfo.xml"
actual=$(cd "$root" && find . -type f | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "the package holds
$actual
instead of
$expected"
[ -x "$root/usr/games/brevix-setup" ] || fail "the program is not executable"
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")

step "reading the copyright file"
python3 "$(dirname "$0")/copyright.py" "$root/usr/share/doc/brevix-setup/copyright" "$source" ||
    fail "the copyright file does not say what the package holds"

step "reading the changelog"
gzip -dc "$root/usr/share/doc/brevix-setup/changelog.gz" >"$work/changelog" || fail "the changelog is not gzipped"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's version is not the project's $version"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" = "brevix-setup" ] || fail "the changelog names another package"
grep -q "version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the description's release is not the project's $version"

step "reading the manual page"
page="$root/usr/share/man/man6/brevix-setup.6.gz"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/man.txt" 2>"$work/man.log" ||
    { cat "$work/man.log" >&2; fail "man cannot show the manual page"; }
[ -s "$work/man.log" ] && { cat "$work/man.log" >&2; fail "man warns about the manual page"; }
for heading in NAME SYNOPSIS DESCRIPTION; do
    grep -qx "$heading" "$work/man.txt" || fail "the manual page has no $heading"
done
grep -q "^ *brevix-setup - " "$work/man.txt" || fail "the manual page's NAME does not name the program"
tr -s ' \n' '  ' <"$work/man.txt" >"$work/man.flat"
for words in "installs nothing" "reads no files" "takes no options"; do
    grep -q "$words" "$work/man.flat" || fail "the manual page does not say that it $words"
done

step "checking the menu entry and the description"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the menu entry is invalid"
appstreamcli validate "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 ||
    { cat "$work/as.log" >&2; fail "the description is invalid"; }
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the menu entry names another icon"
grep -qx "Exec=brevix-setup" "$root/usr/share/applications/$id.desktop" || fail "the menu entry runs another program"

step "checking the icons"
icons="$root/usr/share/icons/hicolor"
# The icon file's own drawings: 32 × 32 first, then 16 × 16.
convert "$source/resources/icons/setup.ico[0]" "$work/drawing32.png" || fail "cannot read the 32px drawing"
convert "$source/resources/icons/setup.ico[1]" "$work/drawing16.png" || fail "cannot read the 16px drawing"
palette="0,0,0 128,0,0 0,128,0 128,128,0 0,0,128 128,0,128 0,128,128 192,192,192
128,128,128 255,0,0 0,255,0 255,255,0 0,0,255 255,0,255 0,255,255 255,255,255"
# Each size, the drawing it is made from, and how: enlarged that many times
# with every pixel a hard-edged block, or centred with a clear margin where
# no whole multiple of a drawing fits.
while read -r size drawing how; do
    icon="$icons/${size}x$size/apps/$id.png"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "the ${size}px icon has the wrong size"
    if [ "$how" = centred ]; then
        convert "$work/drawing$drawing.png" -background none -gravity center -extent "${size}x$size" \
            "$work/expected.png"
    else
        convert "$work/drawing$drawing.png" -filter point -resize "$((how * 100))%" "$work/expected.png"
    fi
    differing=$(compare -metric AE "$icon" "$work/expected.png" null: 2>&1)
    [ "$differing" = "0" ] ||
        fail "the ${size}px icon is not the ${drawing}px drawing, $how ($differing pixels differ)"
    # Every pixel is clear, or one of the sixteen colours in full.
    convert "$icon" -depth 8 -alpha on txt:- | sed -n 's/^[0-9]*,[0-9]*: *(\([^)]*\)).*/\1/p' | sort -u >"$work/colours"
    [ -s "$work/colours" ] || fail "cannot read the colours of the ${size}px icon"
    while IFS=, read -r r g b a; do
        [ "$a" = "0" ] && continue
        [ "$a" = "255" ] || fail "the ${size}px icon blends: alpha $a"
        echo "$palette" | tr ' ' '\n' | grep -qx "$r,$g,$b" || fail "the ${size}px icon has the colour $r,$g,$b"
    done <"$work/colours"
done <<SIZES
16 16 1
22 16 centred
24 16 centred
32 32 1
48 16 3
64 32 2
96 32 3
128 32 4
256 32 8
SIZES

# On CI (a throw-away machine, as root) the package is installed for real,
# the program started as a user's menu starts it and the package purged;
# elsewhere the test keeps to the unpacked copy and leaves the system alone.
program="$root/usr/games/brevix-setup"
installed=""
cleanup() {
    desktop_stop
    [ -n "$installed" ] && dpkg --purge brevix-setup >/dev/null 2>&1
    rm -rf "$work"
}

trap cleanup EXIT
if [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; then
    step "installing the package"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log" >&2; fail "the package does not install"; }
    installed=yes
    [ -f "/usr/share/applications/$id.desktop" ] || fail "the menu entry is not installed"
    [ -f "/usr/share/icons/hicolor/32x32/apps/$id.png" ] || fail "the icon is not installed"
    # A menu runs the entry's command through the path of the user's session,
    # which Debian's login gives the games folder (root's has none).
    user_path=$(setpriv --reuid=nobody --regid=nogroup --clear-groups env -i HOME=/ sh -lc 'printf %s "$PATH"') ||
        fail "cannot read a user's path"
    command=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
    program=$(PATH=$user_path; command -v "$command") ||
        fail "the menu entry's program $command is not on a user's path $user_path"
    [ "$program" = /usr/games/brevix-setup ] || fail "the menu entry starts $program"
fi
step "starting the desktop"
desktop_start
trap cleanup EXIT
step "starting the installed program"
program_start "$program"
wait_window "Kerbolt" 10
prep=$WIN
xprop -id "$prep" WM_CLASS | grep -q '"brevix-setup"' || fail "the window's class does not match the menu entry"
size=$(client_size "$prep")
[ "$size" = "378 120" ] || fail "the preparation window is $size at 100 %"
kill "$BB_CHILD"
wait "$BB_CHILD" 2>/dev/null
BB_CHILD=""

step "starting the installed program at 200 %"
export QT_SCALE_FACTOR=2
program_start "$program"
wait_window "Kerbolt" 10
# The whole window, the program's own frame included, twice over.
twice="$((2 * (378 + FRAME_W))) $((2 * (120 + FRAME_H)))"
size=$(window_size "$WIN")
[ "$size" = "$twice" ] || fail "the preparation window is $size at 200 %"
kill "$BB_CHILD"
wait "$BB_CHILD" 2>/dev/null
BB_CHILD=""
unset QT_SCALE_FACTOR

# A fractional scale, asked for either way, ends at the nearest whole one.
for variable in QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS; do
    step "starting the installed program with $variable=1.5"
    export "$variable=1.5"
    program_start "$program"
    wait_window "Kerbolt" 10
    size=$(window_size "$WIN")
    [ "$size" = "$twice" ] || fail "the preparation window is $size with $variable=1.5"
    kill "$BB_CHILD"
    wait "$BB_CHILD" 2>/dev/null
    BB_CHILD=""
    unset "$variable"
done

if [ -n "$installed" ]; then
    step "purging the package"
    dpkg --purge brevix-setup >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; fail "the package does not purge"; }
    installed=""
    status=$(dpkg-query -W -f='${db:Status-Status}' brevix-setup 2>/dev/null || true)
    [ -z "$status" ] || [ "$status" = "not-installed" ] || fail "dpkg still holds the package as $status"
    for file in $actual; do
        [ -e "${file#.}" ] && fail "the purge leaves ${file#.} behind"
    done
    for folder in /usr/share/doc/brevix-setup /usr/games/brevix-setup; do
        [ -e "$folder" ] && fail "the purge leaves $folder behind"
    done
fi
echo "ok"
