#!/bin/sh
# Cancelling the progress window: the bar stops while the question is open and
# goes on from where it was after Нет, so the restart question comes later by
# the time the question was open; after Да it never comes.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start

step "run 1: walking to the progress window"
walk_to "$1" progress
t_progress=$(now_ms)
progress=$WIN

step "run 1: Cancel, question held open"
ask_abort progress "$progress" $PROGRESS_CANCEL
t_asked=$(now_ms)
grab "$progress" 9 94 266 18 "$BB_TMP/bar-1.png"
sleep 3
grab "$progress" 9 94 266 18 "$BB_TMP/bar-2.png"
same_picture "$BB_TMP/bar-1.png" "$BB_TMP/bar-2.png" || fail "the bar moved while the question was open"

step "run 1: Нет"
answer_no progress "$progress"
held=$(($(now_ms) - t_asked))

step "run 1: Cancel, the question's close box"
ask_abort progress "$progress" $PROGRESS_CANCEL
t_asked=$(now_ms)
sleep 1
close_question progress "$progress"
held=$((held + $(now_ms) - t_asked))

step "run 1: waiting for the restart question"
wait_page restart 40
late=$(($(now_ms) - t_progress - held))
echo "restart question $late ms after the progress window, not counting $held ms of questions"
[ $late -ge 18500 ] && [ $late -le 23500 ] ||
    fail "less the $held ms the questions were open, the restart question came after $late ms, not about 20 s"
expect_only restart

step "run 1: Нет on the restart question"
press "$WIN" $RESTART_NO
wait_page finish
expect_only finish
press "$WIN" $FINISH_OK
wait_program_end 10

step "run 2: walking to the progress window"
walk_to "$1" progress
t_progress=$(now_ms)
progress=$WIN

step "run 2: Enter on the progress window opens the question"
wait_active "$progress"
keys Return
wait_page question
expect_only progress question
answer_no progress "$progress"

step "run 2: Cancel in the second pass, Да"
# The status label comes up after the first pass.
grab "$progress" 9 75 168 13 "$BB_TMP/status-0.png"
i=0
while grab "$progress" 9 75 168 13 "$BB_TMP/status.png" && same_picture "$BB_TMP/status-0.png" "$BB_TMP/status.png"; do
    i=$((i + 1)); [ $i -gt 150 ] && fail "the first pass did not end"
    sleep 0.1
done
ask_abort progress "$progress" $PROGRESS_CANCEL
answer_yes
aborted=$WIN

step "run 2: no restart question after Да"
while [ $(($(now_ms) - t_progress)) -lt 24000 ]; do
    page_id restart >/dev/null && fail "the restart question came up after Да"
    sleep 0.2
done
expect_only aborted

step "run 2: OK on the abort message"
press "$aborted" $ABORTED_OK
wait_program_end 10
echo "ok"
