#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The setup as a blind user meets it: a desktop session with its
# accessibility bus switched on as a screen reader switches it on, Orca
# running in its default settings, and what Orca says written to a log as it
# says it. tests/blackbox/orca_walk.py goes through the setup by the keyboard
# and checks what is spoken after each key.
# Usage: orca.sh <program> [transcript]   (the transcript: every utterance, kept)
. "$(dirname "$0")/lib.sh"

session_desktop_start "$@"

# accessibility_bus_up: the accessibility bus gives its address, and its
# socket is there.
accessibility_bus_up() {
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null) && socket=${address#*unix:path=} && [ -S "${socket%%,*}" ]
}

# The accessibility bus on, as a screen reader switches it on; Orca switches
# it off as it ends.
accessibility_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
        fail "the accessibility bus cannot be switched on"
    # Started anew after an Orca that ended took it down, it answers a moment later.
    wait_for 10 "the accessibility bus did not come up" accessibility_bus_up
}

# Orca's own speech log, kept by its customisation hook: every utterance as it
# goes to the speech server, one a line. Key echo is off, so that the log
# holds what the program makes Orca say; everything else is Orca's default.
prefs=$BB_TMP/orca
mkdir -p "$prefs"
speech=$BB_TMP/speech.log
: >"$speech"
cat >"$prefs/orca-customizations.py" <<PY
import logging
import orca.settings
orca.settings.enableKeyEcho = False
_handler = logging.FileHandler("$speech", encoding="utf-8")
_handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(_handler)
PY
isolated=
unshare --pid --fork --mount-proc true 2>/dev/null && isolated="unshare --pid --fork --mount-proc"
orca_speaking() {
    grep -q "SPEECH OUTPUT" "$speech"
}
orca_speaking_or_gone() {
    orca_speaking || ! kill -0 "$BB_ORCA" 2>/dev/null
}
orca_start() {
    accessibility_on
    : >"$speech"
    # Orca will not start while any Orca of the same user runs on the machine
    # (it looks for one by process name): each runs in a process namespace of
    # its own, so that suites running at the same time do not turn one away.
    $isolated sh -c 'orca "$@" & trap "kill $!" TERM; wait $!; wait $!' sh \
        -u "$prefs" ${BB_ORCA_DEBUG:+--debug-file "$BB_ORCA_DEBUG.$1"} >"$BB_TMP/orca.out" 2>&1 9>&- &
    BB_ORCA=$!
    # Until it speaks, or ends without a word.
    poll 30 orca_speaking_or_gone
    if ! orca_speaking; then
        cat "$BB_TMP/orca.out" >&2
        fail "Orca did not start speaking"
    fi
}
orca_stop() {
    kill "$BB_ORCA" $(pgrep -P "$BB_ORCA") 2>/dev/null
    wait "$BB_ORCA" 2>/dev/null
}

# Each walk with an Orca of its own: one that has just seen a program end
# may take its time over the next one.
[ -n "${2:-}" ] && : >"$2"
for walk in ${BB_ORCA_WALKS:-setup abort}; do
    step "the $walk walk with Orca"
    orca_start "$walk"
    status=0
    /usr/bin/python3 "$(dirname "$0")/orca_walk.py" "$1" "$speech" "$walk" || status=$?
    orca_stop
    [ -n "${2:-}" ] && sed -n "s/^SPEECH OUTPUT: '\(.*\)'.*/\1/p" "$speech" >>"$2"
    [ $status -eq 0 ] || fail "Orca did not say what the windows show"
done
echo "ok"
