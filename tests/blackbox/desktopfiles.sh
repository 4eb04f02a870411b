#!/bin/sh
# The menu entry and the software-centre description pass the freedesktop
# validators, and every screenshot the description names is in the tree with
# the size it states.
# desktopfiles.sh <source folder>
set -u
src="$1"
id=org.telvaro.BrevixSetup
status=0

desktop-file-validate "$src/packaging/$id.desktop" || status=1
appstreamcli validate --no-net "$src/packaging/$id.metainfo.xml" || status=1

grep -o '<image [^>]*>[^<]*</image>' "$src/packaging/$id.metainfo.xml" | while read -r line; do
    name=$(echo "$line" | sed 's|.*/screenshots/\([^<]*\)</image>|\1|')
    width=$(echo "$line" | sed 's|.*width="\([0-9]*\)".*|\1|')
    height=$(echo "$line" | sed 's|.*height="\([0-9]*\)".*|\1|')
    file="$src/screenshots/$name"
    [ -f "$file" ] || { echo "FAIL: the screenshot $name is not in screenshots/" >&2; exit 1; }
    size=$(identify -format '%wx%h' "$file")
    [ "$size" = "${width}x${height}" ] || { echo "FAIL: $name is $size, the description says ${width}x${height}" >&2; exit 1; }
done || status=1

[ $status -eq 0 ] && echo ok
exit $status
