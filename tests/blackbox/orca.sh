#!/bin/sh
# The setup as a blind user meets it: a desktop session with its
# accessibility bus switched on as a screen reader switches it on, Orca
# running in its default settings, and what Orca says written to a log as it
# says it. tests/blackbox/orca_walk.py goes through the setup by the keyboard
# and checks what is spoken after each key.
# Usage: orca.sh <program> [transcript]   (the transcript: every utterance, kept)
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

step "starting Orca"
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
orca -u "$prefs" >"$BB_TMP/orca.out" 2>&1 9>&- &
BB_ORCA=$!
i=0
until grep -q "SPEECH OUTPUT" "$speech"; do
    i=$((i + 1))
    if [ $i -gt 300 ] || ! kill -0 "$BB_ORCA" 2>/dev/null; then
        cat "$BB_TMP/orca.out" >&2
        fail "Orca did not start speaking"
    fi
    sleep 0.1
done

step "walking the setup with Orca"
status=0
/usr/bin/python3 "$(dirname "$0")/orca_walk.py" "$1" "$speech" || status=$?
kill "$BB_ORCA" 2>/dev/null
wait "$BB_ORCA" 2>/dev/null
[ -n "${2:-}" ] && sed -n "s/^SPEECH OUTPUT: '\(.*\)'.*/\1/p" "$speech" >"$2"
[ $status -eq 0 ] || fail "Orca did not say what the windows show"
echo "ok"
