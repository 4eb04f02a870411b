#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program starts under a real window manager, shows the preparation
# window as its only window, refuses a close request on it and moves on to
# the start page by itself.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start
step "starting the program"
program_start "$1"

step "waiting for the preparation window"
wait_window "Kerbolt" 10
prep=$WIN
[ "$(program_windows | wc -l)" -eq 1 ] || fail "more than one window is shown: $(program_windows)"
xprop -id "$prep" _NET_WM_ICON_NAME | grep -q '"Kerbolt"' || fail "the task-bar name is not the caption"

step "asking the preparation window to close"
close_request "$prep"
sleep 0.5
is_viewable "$prep" || fail "the preparation window accepted a close request"
program_running || fail "the program ended"

step "waiting for the start page"
wait_window "Установка Telvaro Brevix 2000" 10
is_viewable "$prep" && fail "the preparation window is still shown"
echo "ok"
