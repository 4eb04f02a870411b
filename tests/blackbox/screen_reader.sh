#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as a screen reader meets it: a session bus whose accessibility
# bus is switched on as a screen reader switches it on, and an AT-SPI client
# that records every event from launch and goes through the setup by the
# keyboard and by accessible actions up to a changed install state.
. "$(dirname "$0")/lib.sh"

# The session bus, and the accessibility bus it starts, keep their sockets in
# this session's own folders: sessions of the same user running at the same
# time would otherwise share one accessibility bus.
if [ -z "${BB_SESSION_BUS:-}" ]; then
    BB_SESSION_DIR=$(mktemp -d)
    mkdir -p "$BB_SESSION_DIR/cache" "$BB_SESSION_DIR/runtime" && chmod 700 "$BB_SESSION_DIR/runtime"
    export BB_SESSION_DIR XDG_CACHE_HOME="$BB_SESSION_DIR/cache" XDG_RUNTIME_DIR="$BB_SESSION_DIR/runtime"
    BB_SESSION_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi
session_bus=$DBUS_SESSION_BUS_ADDRESS

step "starting the desktop"
desktop_start
trap 'desktop_stop; rm -rf "$BB_SESSION_DIR"' EXIT
export DBUS_SESSION_BUS_ADDRESS="$session_bus"

step "switching the accessibility bus on"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
    fail "the accessibility bus cannot be switched on"

step "running the screen reader's client"
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$1" || fail "the client found a fault"
echo "ok"
