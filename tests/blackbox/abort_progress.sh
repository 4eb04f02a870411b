#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cancelling the progress window: the bar stops while the question is open and
# goes on from where it was after Нет or the question's close box, so the
# restart question comes later by the time the question was open.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start

step "walking to the progress window"
walk_to "$1" progress
t_progress=$(now_ms)
progress=$WIN

step "Cancel, question held open"
ask_abort progress "$progress" $PROGRESS_CANCEL
t_asked=$(now_ms)
grab "$progress" 9 94 266 18 "$BB_TMP/bar-1.png"
sleep 3
grab "$progress" 9 94 266 18 "$BB_TMP/bar-2.png"
same_picture "$BB_TMP/bar-1.png" "$BB_TMP/bar-2.png" || fail "the bar moved while the question was open"

step "Нет"
answer_no progress "$progress"
held=$(($(now_ms) - t_asked))

step "Cancel, the question's close box"
ask_abort progress "$progress" $PROGRESS_CANCEL
t_asked=$(now_ms)
sleep 1
close_question progress "$progress"
held=$((held + $(now_ms) - t_asked))

step "waiting for the restart question"
wait_page restart 40
late=$(($(now_ms) - t_progress - held))
echo "restart question $late ms after the progress window, not counting $held ms of questions"
[ $late -ge 18500 ] && [ $late -le 23500 ] ||
    fail "less the $held ms the questions were open, the restart question came after $late ms, not about 20 s"
expect_only restart

step "Нет on the restart question"
press "$WIN" $RESTART_NO
wait_page finish
expect_only finish
press "$WIN" $FINISH_OK
wait_program_end 10
echo "ok"
