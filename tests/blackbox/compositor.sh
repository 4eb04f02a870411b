#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Under a compositor with shadows on, the program's windows, which draw
# their whole classic frame themselves, get no shadow and no rounded
# corners: just outside each frame the screen shows the untouched
# background. BB_COMPOSITOR names the compositor: picom with the
# configuration it ships (shadows on), xcompmgr with client-side shadows,
# or the window manager's own (metacity, xfwm4).
. "$(dirname "$0")/lib.sh"

step "starting the desktop ($BB_WINDOW_MANAGER, compositor $BB_COMPOSITOR)"
desktop_start
# A background that any shadow darkens (the composited root shows black
# or grey): a window of one colour over the whole screen.
convert -size 1x1 xc:'#3A6EA5' "$BB_TMP/background.png"
display -backdrop -background '#3A6EA5' -geometry +0+0 "$BB_TMP/background.png" >/dev/null 2>&1 9>&- &
BB_BACKDROP=$!
case $BB_COMPOSITOR in
picom)
    # Without a display to follow, vsync would keep it from starting.
    zcat -f /usr/share/doc/picom/examples/picom.sample.conf | sed "s/^vsync = true/vsync = false/" >"$BB_TMP/picom.conf"
    picom --config "$BB_TMP/picom.conf" --no-fading-openclose >"$BB_TMP/compositor.log" 2>&1 9>&- &
    BB_COMPOSITOR_PID=$!
    ;;
xcompmgr)
    xcompmgr -c >"$BB_TMP/compositor.log" 2>&1 9>&- &
    BB_COMPOSITOR_PID=$!
    ;;
metacity | xfwm4) ;;
*) fail "no compositor \"$BB_COMPOSITOR\"" ;;
esac
# picom and xcompmgr are up once their window is; the window managers
# composite from their start.
compositor_up() {
    xwininfo -root -children | grep -q "\"$BB_COMPOSITOR\""
}
case $BB_COMPOSITOR in
picom | xcompmgr)
    poll 5 compositor_up || fail "$BB_COMPOSITOR did not come up: $(cat "$BB_TMP/compositor.log")"
    ;;
esac

# pixel <x> <y>
pixel() {
    import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- | sed -n '2s/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p'
}

# band_colours <x> <y> <w> <h>: the colours of that rectangle of the screen.
band_colours() {
    import -window root -crop "$3x$4+$1+$2" +repage -depth 8 txt:- | sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | sort -u | tr '\n' ' '
}

# band_shows <x> <y> <w> <h> <colours>: that rectangle shows those colours
# and no others.
band_shows() {
    [ "$(band_colours "$1" "$2" "$3" "$4")" = "$5" ]
}

# touched_beside <id>: prints the first band, 8 pixels wide just outside the
# window's frame, that shows more than the background, and what it shows;
# fails where every side shows the background and nothing else.
touched_beside() {
    set -- $(frame_origin "$1") $(window_size "$1")
    x=$1 y=$2 w=$3 h=$4
    background="$(band_colours $((x - 40)) $((y + h / 2)) 1 1)"
    for band in "$((x - 8)) $((y - 8)) $((w + 16)) 8" "$((x - 8)) $((y + h)) $((w + 16)) 8" \
        "$((x - 8)) $((y - 8)) 8 $((h + 16))" "$((x + w)) $((y - 8)) 8 $((h + 16))"; do
        if ! poll 2 band_shows $band "$background"; then
            echo "($band) the screen shows $(band_colours $band), not only the background $background"
            return 0
        fi
    done
    return 1
}

untouched_around() {
    if touched=$(touched_beside "$1"); then fail "beside the window $touched"; fi
}

# find_other <window name>: sets id to the shown window of that name, of any
# program, if there is one.
find_other() {
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) && [ -n "$id" ]
}

# shadowed <window name>: the compositor draws a shadow beside that window
# of another program, so shadows are on.
shadowed() {
    wait_for 5 "no window \"$1\"" find_other "$1"
    set -- $(frame_origin "$id") $(window_size "$id") $(frame_extents "$id")
    x=$1 y=$2 w=$(($3 + $5 + $6)) h=$(($4 + $7 + $8))
    background="$(band_colours $((x + w + 40)) $((y + h / 2)) 1 1)"
    wait_for 4 "no shadow beside another program's window: the test would see none" \
        not band_shows $((x + w)) $((y + 8)) 8 $((h - 8)) "$background"
}

step "another program's window has a shadow"
wait_for 5 "the background did not come up" find_other Backdrop
xmessage -name control -title control -geometry +40+80 "control" >/dev/null 2>&1 9>&- &
BB_CONTROL=$!
shadowed control

step "the preparation window"
# It is up for 3 s only. Where the checks outlast it on a loaded machine,
# they saw the next page, and the program starts again.
attempt=1
while :; do
    program_start "$1"
    wait_page prep 10
    sleep 0.5
    touched=$(touched_beside "$WIN") || break
    page_shown prep && fail "beside the window $touched"
    [ $attempt -lt 3 ] || fail "the preparation window went before it was checked, $attempt times"
    attempt=$((attempt + 1))
    echo "the preparation window went before it was checked, starting the program again"
    kill "$BB_APP"
    wait "$BB_APP" 2>/dev/null
done

step "the customer page"
wait_page start 10
wait_page customer 10
sleep 0.5
untouched_around "$WIN"
kill "$BB_CONTROL" "$BB_BACKDROP" 2>/dev/null
[ -n "${BB_COMPOSITOR_PID:-}" ] && kill "$BB_COMPOSITOR_PID" 2>/dev/null
echo "ok"
