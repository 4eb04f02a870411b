#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The live controls as a user meets them: the Russian edit menu of the text
# fields, driven by its accelerators and arrow keys, with the clipboard read
# and filled from outside (xclip, as another program would); a two-line text
# pasted into a one-line field; the tip of a tree row the tree cuts off; and
# the tree's selection, highlighted only while the tree has the focus.
. "$(dirname "$0")/lib.sh"

ED_NAME="185 137 248 21"
ED_ORG="185 234 248 21"
TREE="177 13 415 260"
NAVY="#0A246A"

# right_click <id> <left> <top> <width> <height>: the right button on the
# middle of a control.
right_click() {
    set -- $(client_origin "$1") $(($2 + $4 / 2)) $(($3 + $5 / 2))
    xdotool mousemove $(($1 + $3)) $(($2 + $4)) click 3
}

# edit_menu <id> <control rect> <keys...>: opens the control's edit menu
# with the right button and presses the keys in it; the menu closes.
edit_menu() {
    menu_page=$1
    shift
    right_click "$menu_page" "$1" "$2" "$3" "$4"
    wait_popup
    shift 4
    keys "$@"
    wait_no_popup
    # The next right click at the same place within the double-click time
    # would be the second click of a double click, which goes to the menu
    # that took the first.
    sleep 0.5
}

# clipboard: what the clipboard holds, as another program reads it.
clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

clipboard_holds() {
    [ "$(clipboard)" = "$1" ]
}

# clipboard_is <text>: the clipboard comes to hold the text.
clipboard_is() {
    poll 2 clipboard_holds "$1" || fail "the clipboard holds \"$(clipboard)\", not \"$1\""
}

# has_colour <file> <colour>: the picture has a pixel of that colour.
has_colour() {
    convert "$1" -format %c histogram:info:- | grep -qi "$2"
}

step "starting the desktop"
desktop_start
shots=$BB_TMP/shots
mkdir -p "$shots"

step "walking to the customer page"
walk_to "$1" customer
cust=$WIN
wait_active "$cust"
type_text "Ivanov"

step "the name field's edit menu: Select All (the last item, Up), then Copy (К)"
edit_menu "$cust" $ED_NAME Up Return
edit_menu "$cust" $ED_NAME U043A
clipboard_is "Ivanov"

step "a two-line text pasted into the organisation field with Paste (А)"
printf 'First line\nSecond line\n' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
clip=$!
clipboard_is "First line
Second line"
edit_menu "$cust" $ED_ORG U0430
# Read back through the menu: Select All, then Copy, which also ends the
# other program's hold on the clipboard.
edit_menu "$cust" $ED_ORG Up Return
edit_menu "$cust" $ED_ORG U043A
clipboard_is "First line"
poll 2 not alive "$clip" || { kill "$clip"; fail "xclip kept the clipboard"; }
wait "$clip" 2>/dev/null

step "Delete on the organisation, still selected; Undo brings it back"
# Down walks the items one by one: Undo, Cut, Copy, Paste, Delete.
edit_menu "$cust" $ED_ORG Down Down Down Down Down Return
# An empty field is blank white, once the program has painted it: a
# loaded program may still show the old text for a while.
wait_for 5 "the organisation field is not empty after Delete" shows_blank "$cust" 187 236 244 17 "$shots/org-empty.png"
edit_menu "$cust" $ED_ORG Down Return
# Undo brings the text back selected, as it was.
edit_menu "$cust" $ED_ORG U043A
clipboard_is "First line"

step "walking on to the component page"
WIN=$cust
walk_licence
walk_destination
walk_components
comp=$WIN
wait_active "$comp"

step "the tip of row 32, which the tree cuts off"
press "$comp" $TREE_ROOT_TEXT
keys KP_Multiply Home
i=0
while [ $i -lt 32 ]; do
    keys Down
    i=$((i + 1))
done
grab_steady "$comp" $TREE "$shots/tree.png"
has_colour "$shots/tree.png" "$NAVY" || fail "no selection on the focused tree"
# The highlight is the selected row's text: where it is on the screen.
set -- $(convert "$shots/tree.png" -fill black +opaque "$NAVY" -fill white -opaque "$NAVY" -trim -format '%X %Y %w %h' info: | tr -d '+')
bar_x=$1 bar_y=$2 bar_w=$3 bar_h=$4
set -- $TREE
[ $((bar_x + bar_w)) -ge $(($3 - 22)) ] || fail "row 32's highlight ends at $((bar_x + bar_w)), inside the tree"
set -- $(client_origin "$comp") $TREE
xdotool mousemove $(($1 + $3 + bar_x + 20)) $(($2 + $4 + bar_y + bar_h / 2))
wait_popup
tip=$WIN
set -- $(client_origin "$tip") $(client_size "$tip")
import -window root -crop "$(($3 + FRAME_W))x$(($4 + FRAME_H))+$(($1 - FRAME_LEFT))+$(($2 - FRAME_TOP))" +repage "$shots/tip.png"
has_colour "$shots/tip.png" "#FFFFE1" || fail "the tip is not drawn in the tip colour"
tip_w=$(($3 + FRAME_W))
[ "$tip_w" -gt $((bar_w - 20)) ] || fail "the tip, $tip_w pixels wide, is narrower than the row's text"
xdotool mousemove 5 5
wait_no_popup

step "no tip on the root, whose text shows whole"
press "$comp" $TREE_ROOT_TEXT
sleep 1.5
[ -z "$(popup_ids)" ] || fail "a tip came up on a text shown whole"

step "the selection without the focus"
grab_steady "$comp" $TREE "$shots/tree.png"
has_colour "$shots/tree.png" "$NAVY" || fail "no selection on the focused tree"
keys Tab
sleep 0.3
grab_steady "$comp" $TREE "$shots/tree.png"
! has_colour "$shots/tree.png" "$NAVY" || fail "the selection stays highlighted without the focus"
keys shift+Tab
sleep 0.3
grab_steady "$comp" $TREE "$shots/tree.png"
has_colour "$shots/tree.png" "$NAVY" || fail "the selection did not come back with the focus"

step "the selection under the abort question"
close_request "$comp"
wait_page question
sleep 0.3
grab_steady "$comp" $TREE "$shots/tree.png"
! has_colour "$shots/tree.png" "$NAVY" || fail "the selection stays highlighted in the inactive window"
press "$WIN" $QUESTION_NO
wait_page_gone question
wait_active "$comp"
sleep 0.3
grab_steady "$comp" $TREE "$shots/tree.png"
has_colour "$shots/tree.png" "$NAVY" || fail "the selection did not come back with the window"
expect_only components
echo "ok"
