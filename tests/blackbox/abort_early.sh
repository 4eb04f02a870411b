#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cancelling the timed screens and the customer page: the question holds the
# timer while it is open, Нет or its close box restarts it with a full
# interval, and Да leaves only the abort message, whose OK or close box ends
# the program cleanly.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start

# Run 1: the timers around the question, and Нет twice on the customer page.
step "run 1: starting the program"
program_start "$1"
wait_page prep 10
prep=$WIN

step "run 1: Cancel on the preparation window, question held open"
ask_abort prep "$prep" $PREP_CANCEL
# Longer than the window's 3 s: its timer must be stopped meanwhile.
sleep 3.5
expect_only prep question

step "run 1: Нет restarts the preparation window's timer"
answer_no prep "$prep"
t_no=$ANSWERED_AT
wait_page start 10
start=$WIN
waited=$(($(now_ms) - t_no))
[ $waited -ge 2500 ] || fail "the start page came $waited ms after Нет, not after a fresh 3 s"
expect_only start

step "run 1: Cancel on the start page, question closed by its close box"
ask_abort start "$start" $BTN_CANCEL
close_question start "$start"
t_no=$ANSWERED_AT
wait_page customer 10
customer=$WIN
waited=$(($(now_ms) - t_no))
[ $waited -ge 2500 ] || fail "the customer page came $waited ms after the question closed, not after a fresh 3 s"

step "run 1: Cancel on the customer page, Нет and close box"
cancel_twice customer "$customer" $BTN_CANCEL

step "run 1: Cancel on the customer page, Да"
ask_abort customer "$customer" $BTN_CANCEL
answer_yes

step "run 1: OK on the abort message"
press "$WIN" $ABORTED_OK
wait_program_end 10

# Run 2: Да on the preparation window; no page comes up after it.
step "run 2: starting the program"
program_start "$1"
wait_page prep 10
prep=$WIN

step "run 2: Cancel on the preparation window, Нет and close box"
cancel_twice prep "$prep" $PREP_CANCEL

step "run 2: Cancel on the preparation window, Да"
ask_abort prep "$prep" $PREP_CANCEL
answer_yes
aborted=$WIN
sleep 3.5
expect_only aborted

step "run 2: the abort message's close box"
close_request "$aborted"
wait_program_end 10

# Run 3: the start page; Enter answers the question with Нет.
step "run 3: starting the program"
walk_start "$1"
start=$WIN

step "run 3: Cancel on the start page, Enter in the question"
ask_abort start "$start" $BTN_CANCEL
wait_active "$WIN"
keys Return
wait_page_gone question
expect_only start

step "run 3: Cancel on the start page, Нет and close box"
cancel_twice start "$start" $BTN_CANCEL

step "run 3: Cancel on the start page, Да"
ask_abort start "$start" $BTN_CANCEL
answer_yes
sleep 3.5
expect_only aborted

step "run 3: OK on the abort message"
press "$WIN" $ABORTED_OK
wait_program_end 10
echo "ok"
