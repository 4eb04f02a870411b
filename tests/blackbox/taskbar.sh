#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program has one task-bar entry, its application window's, under a
# window manager with its task bar: at every stage it is the only entry and
# carries the application title (also after Нет on the abort question); its
# Close, sent as a task bar sends it, changes nothing; Alt+F4 on a page still
# asks the abort question; minimising a page minimises the application, the
# entry brings back exactly the windows that were shown, and after Next and
# Back the page is on the screen, not left iconic. A second run goes on to the
# restart question and the finish window.
. "$(dirname "$0")/lib.sh"

program=$1

step "starting the desktop ($BB_WINDOW_MANAGER and its task bar)"
desktop_start
panel_start

# entry_close <page>...: Close on the entry (_NET_CLOSE_WINDOW, as a task
# bar sends it) leaves these pages shown and the program running.
entry_close() {
    wmctrl -i -c "$ENTRY"
    expect_only "$@"
    program_running || fail "Close on the entry ended the program"
}

# viewable_page <id>: the page is on the screen and not iconic.
viewable_page() {
    poll 5 is_viewable "$1" || fail "window $1 is not on the screen ($(xprop -id "$1" WM_STATE | tr '\n' ' '))"
    ! xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || fail "window $1 is still marked hidden"
}

# off_screen <id>...: none of the windows is on the screen.
off_screen() {
    for id in "$@"; do
        is_viewable "$id" && return 1
    done
    return 0
}

# restore_entry: the entry activated, as a click on it does.
restore_entry() {
    wmctrl -i -a "$ENTRY"
}

step "the preparation window"
program_start "$program"
wait_page prep 10
expect_entry "Kerbolt"
entry_close prep

step "the start page"
wait_page start 10
expect_entry "Установка Telvaro Brevix 2000"
entry_close start

step "the customer page"
wait_page customer 10
customer=$WIN
expect_entry "Вас приветствует Telvaro Brevix 2000"
entry_close customer

step "Alt+F4 on the customer page asks the abort question"
wait_active "$customer"
keys alt+F4
# Openbox now and then drops the first binding key after a window came up.
if ! poll 3 find_page question; then
    keys alt+F4
    poll 3 find_page question || fail "Alt+F4 did not ask the abort question"
fi
wait_page question
expect_entry "Прерывание установки Telvaro Brevix 2000"
entry_close customer question
answer_no customer "$customer"
expect_entry "Прерывание установки Telvaro Brevix 2000"

step "the minimise box minimises the application, the entry restores it"
set -- $(window_origin "$customer") $(window_size "$customer")
# Right to left: close, 2 pixels, maximise, minimise; each box 16 wide.
xdotool mousemove $(($1 + $3 - 3 - 2 - 16 - 2 - 16 - 8)) $(($2 + 3 + 2 + 7)) click 1
wait_for 5 "the minimise box did not minimise the page" off_screen "$customer"
expect_entry "Прерывание установки Telvaro Brevix 2000"
entry_close
restore_entry
viewable_page "$customer"
wait_active "$customer"
expect_only customer

step "after Next and Back the page is on the screen"
WIN=$customer
fill_customer "Иванов" "И." "Кербольт"
walk_licence
expect_entry "Лицензионное соглашение Telvaro Brevix 2000"
press "$WIN" $BTN_BACK
wait_page customer
[ "$WIN" = "$customer" ] || fail "the customer page was replaced"
viewable_page "$customer"
expect_only customer
walk_licence
entry_close licence

step "the destination page"
walk_destination
dest=$WIN
expect_entry "Размещение Telvaro Brevix 2000"
entry_close destination

step "the disk-space dialog: minimised and restored with its page"
press "$dest" $BTN_NEXT
wait_page diskspace
dialog=$WIN
expect_entry "Недостаточно места на диске"
entry_close destination diskspace
xdotool windowminimize "$ENTRY"
wait_for 5 "minimising the entry left the windows on the screen" off_screen "$dialog" "$dest"
restore_entry
viewable_page "$dest"
viewable_page "$dialog"
wait_active "$dialog"
expect_only destination diskspace
press "$dialog" $DISKSPACE_OK
wait_page_gone diskspace

step "the component page and the progress window"
WIN=$dest
walk_components
expect_entry "Telvaro Brevix 2000: выбор компонентов"
entry_close components
walk_progress
expect_entry "Установка Telvaro Brevix 2000"
entry_close progress

step "the abort message"
ask_abort progress "$WIN" $PROGRESS_CANCEL
answer_yes
expect_entry "Telvaro Brevix 2000: отмена установки"
entry_close aborted
press "$WIN" $ABORTED_OK
wait_program_end 10

step "a second run: the restart question"
walk_to "$program" progress
wait_page restart 30
expect_entry "Сообщение программы установки"
entry_close restart

step "the finish window"
press "$WIN" $RESTART_NO
wait_page finish
expect_entry "Установка Telvaro Brevix 2000"
entry_close finish
press "$WIN" $FINISH_OK
wait_program_end 10
echo "ok"
