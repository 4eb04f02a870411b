#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cancelling the progress window: Enter asks the question as Cancel does, and
# Да in the second pass ends the run for good; the restart question never
# comes, only the abort message stays.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start

step "walking to the progress window"
walk_to "$1" progress
t_progress=$(now_ms)
progress=$WIN

step "Enter on the progress window opens the question"
wait_active "$progress"
keys Return
wait_page question
expect_only progress question
answer_no progress "$progress"

step "Cancel in the second pass, Да"
# The status label comes up after the first pass.
grab_steady "$progress" 9 75 168 13 "$BB_TMP/status-0.png"
wait_for 15 "the first pass did not end" shows_other_picture "$progress" 9 75 168 13 "$BB_TMP/status-0.png"
ask_abort progress "$progress" $PROGRESS_CANCEL
answer_yes
aborted=$WIN

step "no restart question after Да"
while [ $(($(now_ms) - t_progress)) -lt 24000 ]; do
    page_id restart >/dev/null && fail "the restart question came up after Да"
    sleep 0.2
done
expect_only aborted

step "OK on the abort message"
press "$aborted" $ABORTED_OK
wait_program_end 10
echo "ok"
