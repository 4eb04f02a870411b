#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as a screen reader meets it: a session bus whose accessibility
# bus is switched on as a screen reader switches it on, and an AT-SPI client
# that records every event from launch and goes through the setup by the
# keyboard and by accessible actions up to a changed install state.
. "$(dirname "$0")/lib.sh"

session_desktop_start "$@"

step "switching the accessibility bus on"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
    fail "the accessibility bus cannot be switched on"

step "running the screen reader's client"
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$1" || fail "the client found a fault"
echo "ok"
