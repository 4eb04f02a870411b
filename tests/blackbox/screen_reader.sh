#!/bin/sh
# The program as a screen reader meets it: a session bus whose accessibility
# bus is switched on as a screen reader switches it on, and an AT-SPI client
# that records every event from launch and goes through the setup by the
# keyboard and by accessible actions up to a changed install state.
. "$(dirname "$0")/lib.sh"

if [ -z "${BB_SESSION_BUS:-}" ]; then
    BB_SESSION_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi
session_bus=$DBUS_SESSION_BUS_ADDRESS

step "starting the desktop"
desktop_start
export DBUS_SESSION_BUS_ADDRESS="$session_bus"

step "switching the accessibility bus on"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
    fail "the accessibility bus cannot be switched on"

# With BB_ORCA_LOG set (tools/screen_reader_transcript.sh), Orca listens too
# and writes what it says there; the client then leaves it time to finish.
linger=0
if [ -n "${BB_ORCA_LOG:-}" ]; then
    step "starting Orca"
    mkdir -p "$BB_TMP/orca"
    orca -u "$BB_TMP/orca" --debug-file "$BB_TMP/orca.log" >"$BB_TMP/orca.out" 2>&1 &
    BB_ORCA=$!
    sleep 5
    linger=8
fi

step "running the screen reader's client"
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$1" "$linger" || fail "the client found a fault"
if [ -n "${BB_ORCA_LOG:-}" ]; then
    # Orca writes its log out as it ends.
    kill -INT "$BB_ORCA" 2>/dev/null
    i=0
    while kill -0 "$BB_ORCA" 2>/dev/null && [ $i -lt 100 ]; do
        i=$((i + 1)); sleep 0.1
    done
    sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{.*/\1/p" "$BB_TMP/orca.log" >"$BB_ORCA_LOG"
fi
echo "ok"
