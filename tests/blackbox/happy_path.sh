#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The whole setup as a user plays it: the two timed screens, the customer
# data, the licence, the refused volume and the disk-space dialog at its fixed
# place, an install state from the menu, the progress window's timeline, the
# restart question and the finish window, whose OK ends the program cleanly.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start
shots=$BB_TMP/shots
mkdir -p "$shots"

step "starting the program"
program_start "$1"
wait_page prep 10
t_prep=$(now_ms)
expect_only prep

step "waiting for the start page"
wait_page start 10
t_start=$(now_ms)
[ $((t_start - t_prep)) -ge 2500 ] || fail "the start page came $((t_start - t_prep)) ms after the preparation window"
expect_only start

step "waiting for the customer page"
wait_page customer 10
t_customer=$(now_ms)
[ $((t_customer - t_start)) -ge 2500 ] || fail "the customer page came $((t_customer - t_start)) ms after the start page"
expect_only customer
customer=$WIN

step "typing the customer data"
grab_steady "$customer" 205 137 55 21 "$shots/name-empty.png"
fill_customer "Иванов Пётр Сергеевич" "П. С." "ООО «Ромашка»"
expect_changed "$customer" 205 137 55 21 "$shots/name-empty.png" "the name field"

step "moving on to the licence page"
walk_licence
licence=$WIN
expect_only licence
for label in "322 69 222 13" "322 85 175 17" "322 100 183 17"; do
    grab_steady "$licence" $label "$shots/label.png"
    [ "$(colours "$shots/label.png")" -gt 1 ] || fail "the summary label at $label is blank"
done

step "Next before a choice"
press "$licence" $BTN_NEXT
expect_only licence

step "accepting the licence"
walk_destination
dest=$WIN
expect_only destination

step "Next with \"D:\" focused"
press "$dest" $BTN_NEXT
wait_page diskspace
expect_only destination diskspace
[ "$(frame_origin "$WIN")" = "308 214" ] || fail "the disk-space dialog's frame is at $(frame_origin "$WIN"), not 308 214"

step "OK on the disk-space dialog"
press "$WIN" $DISKSPACE_OK
wait_page_gone diskspace
expect_only destination

step "choosing \"C:\" and moving on"
press "$dest" $DEST_ROW_C
press "$dest" $BTN_NEXT
wait_page components
comp=$WIN
expect_only components

step "opening the install-state menu on the root's icon"
grab_steady "$comp" $TREE_ROOT_ICON "$shots/icon-before.png"
open_menu "$comp"
menu=$WIN
# Its top left is the click in the tree's client area (inside the tree's
# 2-pixel edge) plus 5 and 23, from the window's outer corner.
set -- $(frame_origin "$comp") $(window_origin "$menu")
want_x=$(($1 + 225 - 2 + 5)) want_y=$(($2 + 23 - 2 + 23))
dx=$(($3 - want_x)) dy=$(($4 - want_y))
[ ${dx#-} -le 3 ] && [ ${dy#-} -le 3 ] || fail "the menu opened at $3, $4, not near $want_x, $want_y"

step "choosing \"run from the compact disc\""
choose_item "$menu" "$MENU_N4"
expect_changed "$comp" $TREE_ROOT_ICON "$shots/icon-before.png" "the root's icon"
expect_only components

step "Установить"
press "$comp" $BTN_NEXT
wait_page progress
t_progress=$(now_ms)
progress=$WIN
expect_only progress

step "watching the progress window"
grab "$progress" 9 75 168 13 "$shots/status-0.png"
grab "$progress" 9 94 266 18 "$shots/bar-0.png"
t_label=""
bar_moved=""
while :; do
    t=$(now_ms)
    [ $((t - t_progress)) -gt 30000 ] && fail "the restart question did not come up within 30 s"
    if page_id restart >/dev/null; then
        t_restart=$t
        break
    fi
    if [ -z "$bar_moved" ] && [ $((t - t_progress)) -gt 3000 ]; then
        grab "$progress" 9 94 266 18 "$shots/bar.png" 2>/dev/null &&
            ! same_picture "$shots/bar-0.png" "$shots/bar.png" && bar_moved=yes
    fi
    if [ -z "$t_label" ]; then
        grab "$progress" 9 75 168 13 "$shots/status.png" 2>/dev/null &&
            ! same_picture "$shots/status-0.png" "$shots/status.png" && t_label=$t &&
            cp "$shots/status.png" "$shots/status-1.png"
    elif [ $((t - t_label)) -gt 5000 ] && [ $((t - t_label)) -lt 7000 ]; then
        # Halfway through the second pass the label is still there.
        grab "$progress" 9 75 168 13 "$shots/status.png" 2>/dev/null
        same_picture "$shots/status-1.png" "$shots/status.png" ||
            fail "the status line changed again during the second pass"
    fi
    sleep 0.2
done
echo "status label after $((t_label - t_progress)) ms, restart question after $((t_restart - t_progress)) ms"
[ -n "$bar_moved" ] || fail "the progress bar did not move"
[ -n "$t_label" ] || fail "the status line never changed"
[ $((t_label - t_progress)) -ge 8500 ] && [ $((t_label - t_progress)) -le 12500 ] ||
    fail "the status label came up after $((t_label - t_progress)) ms, not about 10 s"
[ $((t_restart - t_progress)) -ge 19000 ] && [ $((t_restart - t_progress)) -le 23000 ] ||
    fail "the restart question came up after $((t_restart - t_progress)) ms, not 19 to 23 s"
expect_only restart

step "Да on the restart question"
wait_page restart
press "$WIN" $RESTART_YES
wait_page finish
expect_only finish

step "OK on the finish window"
press "$WIN" $FINISH_OK
wait_program_end 10
echo "ok"
