#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two monitors side by side on one screen, the primary on the right: the
# centred windows are centred on the primary monitor, and the disk-space
# dialog opens at its fixed place on it, counted from its corner.
. "$(dirname "$0")/lib.sh"

step "starting the desktop: two monitors, the primary on the right"
BB_SCREEN_SIZE=2048x768
desktop_start
xrandr --setmonitor left 1024/271x768/203+0+0 none >/dev/null 2>&1 &&
    xrandr --setmonitor '*right' 1024/271x768/203+1024+0 none >/dev/null 2>&1 ||
    fail "the X server does not take the monitors"
xrandr --listmonitors | grep -q '\*right' || fail "no primary monitor on the right: $(xrandr --listmonitors | tr '\n' ' ')"

# origin_is <page id> <x> <y>: the window's outer corner is there.
origin_is() {
    [ "$(frame_origin "$1")" = "$2 $3" ]
}

# expect_origin <page id> <x> <y>: the window's outer corner comes there.
expect_origin() {
    poll 2 origin_is "$@" || fail "the window is at $(frame_origin "$1"), not $2, $3"
}

step "the preparation window is centred on the primary monitor"
walk_to "$1" prep
page_info prep
expect_origin "$WIN" $((1024 + (1024 - PAGE_W - FRAME_W) / 2)) $(((768 - PAGE_H - FRAME_H) / 2))

step "the customer page is centred on it"
wait_page start 10
wait_page customer 10
page_info customer
expect_origin "$WIN" $((1024 + (1024 - PAGE_W - FRAME_W) / 2)) $(((768 - PAGE_H - FRAME_H) / 2))

step "the disk-space dialog opens at its place on the primary monitor"
fill_customer "Ivanov" "I." "Kerbolt"
walk_licence
walk_destination
dest=$WIN
press "$dest" $BTN_NEXT
wait_page diskspace
expect_origin "$WIN" $((1024 + 308)) 214
press "$WIN" $DISKSPACE_OK
wait_page_gone diskspace
echo "ok"
