#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Going back and forth keeps what the user did: typed text, the licence
# choice, the chosen volume and folder, the tree's icons, and where the user
# moved each window. Screen-centred windows are centred, frame and all, when
# first shown; the disk-space dialog always comes up at its fixed place.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start
shots=$BB_TMP/shots
mkdir -p "$shots"

# expect_frame <id> <x> <y> <what>
expect_frame() {
    [ "$(frame_origin "$1")" = "$2 $3" ] || fail "$4 is at $(frame_origin "$1"), not $2 $3"
}

step "walking to the customer page"
walk_to "$1" customer
customer=$WIN
expect_frame "$customer" $(((1024 - 596 - FRAME_W) / 2)) $(((768 - 407 - FRAME_H) / 2)) "the customer page"

step "moving the customer page and typing"
move_window "$customer" 30 40
fill_customer "Иванов Пётр" "П. С." "ООО Ромашка"
# The caret is in the last field; the first two are steady.
grab_steady "$customer" 185 137 248 70 "$shots/fields.png"

step "Next to the licence page"
walk_licence
licence=$WIN
expect_frame "$licence" $(((1024 - 596 - FRAME_W) / 2)) $(((768 - 407 - FRAME_H) / 2)) "the licence page, first shown,"
grab_steady "$licence" 322 69 222 48 "$shots/summary-1.png"
grab_steady "$licence" 184 326 14 36 "$shots/no-choice.png"
press "$licence" $LICENCE_ACCEPT
expect_changed "$licence" 184 326 14 36 "$shots/no-choice.png" "the licence choice"
move_window "$licence" 300 200
grab_steady "$licence" 184 326 14 36 "$shots/choice.png"

step "Back to the customer page"
press "$licence" $BTN_BACK
wait_page customer
[ "$WIN" = "$customer" ] || fail "another customer page came up"
expect_only customer
expect_frame "$customer" 30 40 "the customer page"
expect_picture "$customer" 185 137 248 70 "$shots/fields.png" "the typed text"

step "Next to the licence page again, unchanged"
press "$customer" $BTN_NEXT
wait_page licence
expect_only licence
expect_frame "$licence" 300 200 "the licence page"
expect_picture "$licence" 322 69 222 48 "$shots/summary-1.png" "the summary"
expect_picture "$licence" 184 326 14 36 "$shots/choice.png" "the licence choice"

step "Back, changing the name, Next"
press "$licence" $BTN_BACK
wait_page customer
wait_active "$customer"
click_at "$customer" 300 147
keys ctrl+a
type_text "Сидорова Анна"
press "$customer" $BTN_NEXT
wait_page licence
expect_changed "$licence" 322 69 222 48 "$shots/summary-1.png" "the name on the licence page"

step "Next on the licence page, still accepted"
press "$licence" $BTN_NEXT
wait_page destination
dest=$WIN
expect_only destination

step "the disk-space dialog, moved, comes back at its place"
press "$dest" $BTN_NEXT
wait_page diskspace
expect_frame "$WIN" 308 214 "the disk-space dialog"
move_window "$WIN" 50 60
press "$WIN" $DISKSPACE_OK
wait_page_gone diskspace
press "$dest" $BTN_NEXT
wait_page diskspace
expect_frame "$WIN" 308 214 "the disk-space dialog, shown again,"
press "$WIN" $DISKSPACE_OK
wait_page_gone diskspace

step "choosing \"C:\", moving the destination page"
grab_steady "$dest" 186 39 306 21 "$shots/path-d.png"
press "$dest" $DEST_ROW_C
expect_changed "$dest" 186 39 306 21 "$shots/path-d.png" "the folder"
move_window "$dest" 120 90
grab_steady "$dest" 186 39 306 21 "$shots/destination.png"

step "on to the component page, an icon changed, the page moved"
press "$dest" $BTN_NEXT
wait_page components
comp=$WIN
grab_steady "$comp" $TREE_ROOT_ICON "$shots/icon-0.png"
open_menu "$comp"
choose_item "$WIN" "$MENU_N9"
move_window "$comp" 10 20
expect_changed "$comp" $TREE_ROOT_ICON "$shots/icon-0.png" "the root's icon"
grab_steady "$comp" $TREE_ROOT_ICON "$shots/icon.png"

step "Back to the destination page"
press "$comp" $BTN_BACK
wait_page destination
expect_only destination
expect_frame "$dest" 120 90 "the destination page"
expect_picture "$dest" 186 39 306 21 "$shots/destination.png" "the folder"

step "Next with \"C:\" still focused"
press "$dest" $BTN_NEXT
wait_page components
expect_only components
expect_frame "$comp" 10 20 "the component page"
expect_picture "$comp" $TREE_ROOT_ICON "$shots/icon.png" "the root's icon"

step "the abort question, moved, comes back where it was left"
ask_abort components "$comp" $BTN_CANCEL
expect_frame "$WIN" $(((1024 - 365 - FRAME_W) / 2)) $(((768 - 94 - FRAME_H) / 2)) "the abort question, first shown,"
move_window "$WIN" 600 500
answer_no components "$comp"
ask_abort components "$comp" $BTN_CANCEL
expect_frame "$WIN" 600 500 "the abort question, asked again,"
answer_yes
expect_frame "$WIN" $(((1024 - 365 - FRAME_W) / 2)) $(((768 - 141 - FRAME_H) / 2)) "the abort message"

step "OK on the abort message"
press "$WIN" $ABORTED_OK
wait_program_end 10
echo "ok"
