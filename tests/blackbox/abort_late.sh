#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cancelling the licence, destination and component pages: Нет and the
# question's close box keep the page, Да leaves only the abort message. On the
# licence page declining asks the same question, as often as Next is pressed.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start

step "licence: walking there"
walk_to "$1" licence
licence=$WIN

step "licence: Cancel, Нет and close box"
cancel_twice licence "$licence" $BTN_CANCEL

step "licence: declining, Next, Нет"
press "$licence" $LICENCE_DECLINE
ask_abort licence "$licence" $BTN_NEXT
answer_no licence "$licence"

step "licence: Next again with decline still chosen, Да"
ask_abort licence "$licence" $BTN_NEXT
answer_yes

step "licence: OK on the abort message"
press "$WIN" $ABORTED_OK
wait_program_end 10

step "destination: walking there"
walk_to "$1" destination
dest=$WIN

step "destination: Cancel, Нет and close box"
cancel_twice destination "$dest" $BTN_CANCEL

step "destination: Cancel, Да"
ask_abort destination "$dest" $BTN_CANCEL
answer_yes

step "destination: the abort message's close box"
close_request "$WIN"
wait_program_end 10

step "components: walking there"
walk_to "$1" components
comp=$WIN

step "components: Cancel, Нет and close box"
cancel_twice components "$comp" $BTN_CANCEL

step "components: Cancel, Да"
ask_abort components "$comp" $BTN_CANCEL
answer_yes

step "components: OK on the abort message"
press "$WIN" $ABORTED_OK
wait_program_end 10
echo "ok"
