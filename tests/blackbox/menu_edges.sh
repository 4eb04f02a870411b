#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The install-state menu opened on the root's icon with the page dragged to
# the screen's right edge, to its bottom edge and into the corner: it opens
# to the left of the pointer or above it, on the screen and never under the
# pointer, so that the second click of a double click on the icon chooses
# nothing.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start
shots=$BB_TMP/shots
mkdir -p "$shots"
screen_w=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')

# drag_window <id> <x> <y>: the frame dragged by its title bar, as a user
# moves a window partly off the screen (some window managers keep a window
# that a program moves on the screen).
drag_window() {
    set -- "$1" "$2" "$3" $(frame_origin "$1") $(client_origin "$1")
    grab_x=$(($6 + 100)) grab_y=$(($7 - 8))
    xdotool mousemove "$grab_x" "$grab_y" mousedown 1
    sleep 0.2
    xdotool mousemove $((grab_x + ($2 - $4) / 2)) $((grab_y + ($3 - $5) / 2))
    sleep 0.1
    xdotool mousemove $((grab_x + $2 - $4)) $((grab_y + $3 - $5))
    sleep 0.2
    xdotool mouseup 1
    # Window managers snap and resist at edges: the frame ends near the
    # place, and the caller checks it is near enough.
    sleep 0.3
}

step "walking to the component page"
walk_to "$1" components
comp=$WIN
wait_active "$comp"
grab_steady "$comp" $TREE_ROOT_ICON "$shots/root-icon.png"
# The middle of the root's icon, in the client area.
set -- $TREE_ROOT_ICON
icon_x=$(($1 + $3 / 2)) icon_y=$(($2 + $4 / 2))

for where in right bottom corner; do
    step "the menu with the root's icon near the $where edge"
    # Where the pointer is to be: 12 pixels from the edges named, inside
    # the area that panels leave free.
    set -- $(xprop -root _NET_WORKAREA | sed 's/.*= *//; s/,/ /g')
    free_right=$(($1 + $3)) free_bottom=$(($2 + $4))
    px=$((screen_w / 2)) py=$((screen_h / 2))
    [ "$where" = bottom ] || px=$((free_right - 12))
    [ "$where" = right ] || py=$((free_bottom - 12))
    set -- $(frame_origin "$comp") $(client_origin "$comp")
    drag_window "$comp" $((px - icon_x - ($3 - $1))) $((py - icon_y - ($4 - $2)))
    set -- $(client_origin "$comp")
    px=$(($1 + icon_x)) py=$(($2 + icon_y))
    [ "$where" = bottom ] || [ "$px" -ge $((free_right - 40)) ] || fail "the page was not dragged to the right edge"
    [ "$where" = right ] || [ "$py" -ge $((free_bottom - 40)) ] || fail "the page was not dragged to the bottom edge"
    xdotool mousemove "$px" "$py" click 1
    wait_popup
    menu=$WIN
    set -- $(client_origin "$menu") $(client_size "$menu")
    mx=$1 my=$2 mw=$3 mh=$4
    [ "$mx" -ge 0 ] && [ "$my" -ge 0 ] && [ $((mx + mw)) -le "$screen_w" ] && [ $((my + mh)) -le "$screen_h" ] ||
        fail "the menu at $mx, $my ($mw x $mh) is not wholly on the screen"
    if [ "$px" -ge "$mx" ] && [ "$px" -lt $((mx + mw)) ] && [ "$py" -ge "$my" ] && [ "$py" -lt $((my + mh)) ]; then
        fail "the menu at $mx, $my ($mw x $mh) opened under the pointer at $px, $py"
    fi
    [ "$where" = bottom ] || [ $((mx + mw)) -le "$px" ] || fail "the menu at $mx did not open to the left of the pointer at $px"
    [ "$where" = right ] || [ $((my + mh)) -le "$py" ] || fail "the menu at $my did not open above the pointer at $py"

    # The second click of a double click, where the first was.
    xdotool click 1
    sleep 0.3
    [ -n "$(popup_ids)" ] && keys Escape
    wait_no_popup
    expect_picture "$comp" $TREE_ROOT_ICON "$shots/root-icon.png" "the root's icon"
done
expect_only components
echo "ok"
