#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The window manager's close request (close box, Alt+F4) on every window: the
# preparation window refuses it; every wizard page and the progress window ask
# the abort question instead; the disk-space dialog closes as with OK; the
# restart question, which has no close box, moves on to the finish window as
# its buttons do; the abort message and the finish window end the program.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start

# Run 1: a close request on each window of a whole run, each refused or
# answered with Нет.
step "run 1: close request on the preparation window"
program_start "$1"
wait_page prep 10
prep=$WIN
close_request "$prep"
expect_only prep
program_running || fail "the program ended"

step "run 1: close request on the start page, Нет"
wait_page start 10
start=$WIN
close_request "$start"
wait_page question
expect_only start question
answer_no start "$start"
t_no=$ANSWERED_AT

step "run 1: the start page's timer runs again after Нет"
wait_page customer 10
customer=$WIN
waited=$(($(now_ms) - t_no))
[ $waited -ge 2500 ] || fail "the customer page came $waited ms after Нет, not after a fresh 3 s"

for page in customer licence destination; do
    step "run 1: close request on the $page page, Нет and the question's close box"
    id=$WIN
    close_request "$id"
    wait_page question
    expect_only $page question
    answer_no $page "$id"
    close_request "$id"
    wait_page question
    close_question $page "$id"
    WIN=$id
    case $page in
    customer)
        fill_customer "Петров" "И." "Кербольт"
        walk_licence
        ;;
    licence) walk_destination ;;
    esac
done
dest=$WIN

step "run 1: close request on the disk-space dialog"
press "$dest" $BTN_NEXT
wait_page diskspace
close_request "$WIN"
wait_page_gone diskspace
expect_only destination

step "run 1: on to the component page"
press "$dest" $DEST_ROW_C
press "$dest" $BTN_NEXT
wait_page components
comp=$WIN

step "run 1: close request on the component page, Нет"
close_request "$comp"
wait_page question
expect_only components question
answer_no components "$comp"

step "run 1: close request on the progress window, Нет"
WIN=$comp
walk_progress
progress=$WIN
close_request "$progress"
wait_page question
expect_only progress question
answer_no progress "$progress"

step "run 1: close request on the restart question"
wait_page restart 30
close_request "$WIN"
wait_page finish
expect_only finish

step "run 1: close request on the finish window"
close_request "$WIN"
wait_program_end 10

# Run 2: the start page's close request, Да: the page goes and only the
# abort message stays, also after the page's 3 s.
step "run 2: close request on the start page, Да"
walk_start "$1"
close_request "$WIN"
wait_page question
answer_yes
sleep 3.5
expect_only aborted

step "run 2: close request on the abort message"
close_request "$WIN"
wait_program_end 10

step "run 3: close request on the component page, Да"
walk_to "$1" components
close_request "$WIN"
wait_page question
answer_yes

step "run 3: OK on the abort message"
press "$WIN" $ABORTED_OK
wait_program_end 10
echo "ok"
