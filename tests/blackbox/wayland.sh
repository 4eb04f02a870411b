#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Under a Wayland compositor (weston, headless): where Xwayland offers an X
# display, the program runs through it, so that its windows can keep their
# places; without one it runs natively, in its own frames, where the
# compositor puts it. The compositor's scene graph shows what it shows.
# (Headless weston takes no input from outside, so nothing is typed here.)
. "$(dirname "$0")/lib.sh"

BB_TMP=$(mktemp -d)
export HOME="$BB_TMP/home" XDG_RUNTIME_DIR="$BB_TMP/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# As in a Wayland session, which the toolkit would otherwise run on natively.
export XDG_SESSION_TYPE=wayland
BB_WESTON=""
stop() {
    [ -n "${BB_CHILD:-}" ] && kill "$BB_CHILD" 2>/dev/null
    [ -n "$BB_WESTON" ] && kill "$BB_WESTON" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$BB_TMP"
}
trap stop EXIT
trap 'exit 1' HUP INT TERM

step "starting weston with Xwayland"
# Its X display is taken while no other suite's X server starts.
exec 9>"${TMPDIR:-/tmp}/brevix-blackbox-xvfb.lock"
flock 9
weston --backend=headless-backend.so --socket=brevix --width=1024 --height=768 --debug --xwayland \
    --idle-time=0 >"$BB_TMP/wm.log" 2>&1 9>&- &
BB_WESTON=$!
wait_for 10 "weston did not come up" grep -q 'xserver listening on display' "$BB_TMP/wm.log"
flock -u 9
exec 9>&-
x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$BB_TMP/wm.log" | head -n1)

# scene: the compositor's scene graph.
scene() {
    WAYLAND_DISPLAY=brevix timeout 5 weston-debug scene-graph 2>/dev/null
}

# wait_view <pattern> <width> <height> [seconds]: a view whose description
# matches the pattern, of that size, is on screen; sets VIEW_AT to its place.
wait_view() {
    poll "${4:-10}" find_view "$1" "$2" "$3" ||
        fail "no view \"$1\" of $2 × $3 came up: $(scene | grep -A1 'View ' | tr '\n' ' ')"
}

# find_view <pattern> <width> <height>: sets VIEW_AT to the place of such a
# view, if one is on screen.
find_view() {
    VIEW_AT=$(scene | awk -v pattern="$1" -v w="$2" -v h="$3" '
        /View [0-9]+/ { found = ($0 ~ pattern) }
        found && /position:/ {
            gsub(/[(),]/, " "); x1 = $2; y1 = $3; x2 = $5; y2 = $6
            if (x2 - x1 == w && y2 - y1 == h) { print x1, y1; exit }
            found = 0
        }')
    [ -n "$VIEW_AT" ]
}

step "with Xwayland at hand, the program runs through X"
DISPLAY=$x_display WAYLAND_DISPLAY=brevix "$1" >"$BB_TMP/app.log" 2>&1 &
BB_CHILD=$!
# find_on_xwayland: sets info to the preparation window's line, once it is up.
find_on_xwayland() {
    info=$(DISPLAY=$x_display xwininfo -root -tree 2>/dev/null | grep '"Kerbolt"')
}
wait_for 10 "the preparation window did not come up on Xwayland" find_on_xwayland
# Its own frame and no other. (Weston's shell places X windows by its own
# rule, so the centred place is not checked here; window managers on X and
# compositors that honour an X window's place keep it.)
echo "$info" | grep -q ' 384x145+' || fail "the preparation window on X is not 384 × 145: $info"
kill "$BB_CHILD"; wait "$BB_CHILD" 2>/dev/null
BB_CHILD=""

step "without an X display, it runs on Wayland in its own frames"
WAYLAND_DISPLAY=brevix "$1" >"$BB_TMP/app.log" 2>&1 &
BB_CHILD=$!
# The toplevel is the window the program draws, frame included, and no larger:
# the toolkit adds no title bar of its own.
wait_view "xdg_toplevel.*'Kerbolt'" 384 145 10
wait_view "xdg_toplevel.*'Установка Telvaro Brevix 2000'" 602 432 10

step "the customer page, whose field has the focus, on a seat without a keyboard"
# Headless weston's seat has no keyboard: the page must live without one,
# its caret's blinking included.
wait_view "xdg_toplevel.*'Вас приветствует Telvaro Brevix 2000'" 602 432 10
i=0
while [ $i -lt 30 ]; do
    program_running || fail "the program ended on the customer page: $(tail -n 5 "$BB_TMP/app.log")"
    i=$((i + 1))
    sleep 0.05
done
program_running || fail "the program ended"
grep -q 'xcb' "$BB_TMP/app.log" && fail "the program tried X: $(cat "$BB_TMP/app.log")"
echo "ok"
