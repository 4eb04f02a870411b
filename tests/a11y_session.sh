#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs an in-process suite as on a desktop with a screen reader: on a private
# X server with a window manager, inside its own session bus whose
# accessibility bus is switched on, as a screen reader switches it on.
# Usage: a11y_session.sh <suite> [arguments...]
set -eu
# The session bus, and the accessibility bus it starts, keep their sockets in
# this session's own folders: sessions of the same user running at the same
# time would otherwise share one accessibility bus.
if [ -z "${A11Y_SESSION:-}" ]; then
    tmp=$(mktemp -d)
    mkdir -p "$tmp/cache" "$tmp/runtime" && chmod 700 "$tmp/runtime"
    export A11Y_SESSION_DIR="$tmp" XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/runtime"
    A11Y_SESSION=1 exec dbus-run-session -- sh "$0" "$@"
fi
tmp=$A11Y_SESSION_DIR
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config"
mkdir -p "$HOME"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp -dpi 96 4>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
i=0
while [ ! -s "$tmp/display" ]; do
    i=$((i + 1)); [ $i -gt 200 ] && { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$tmp/display")"
icewm >"$tmp/wm.log" 2>&1 &
wm=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "the window manager did not start" >&2; exit 1; }
    sleep 0.05
done
unset QT_QPA_PLATFORM
# Tells the suite that the bus is on, so that a bridge that does not come up
# fails it rather than skips its checks; the program itself never reads it.
export BREVIX_A11Y_SESSION=1
"$@"
