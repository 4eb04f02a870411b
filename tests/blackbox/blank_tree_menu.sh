#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# On a fresh component page a click on the blank tree area below the root,
# inside the root's icon column, opens the install-state menu while no node
# is selected. Closing it with Esc must leave it so: when the focus comes back
# to the tree no node is selected, no description shows, and a command from
# the menu opened there again changes no icon.
. "$(dirname "$0")/lib.sh"

step "starting the desktop"
desktop_start
shots=$BB_TMP/shots
mkdir -p "$shots"

step "walking to the component page"
walk_to "$1" components
comp=$WIN
wait_active "$comp"
grab_steady "$comp" $COMPONENT_DESCRIPTION "$shots/description.png"
[ "$(colours "$shots/description.png")" -eq 1 ] || fail "the description is not blank on a fresh page"
grab_steady "$comp" $TREE_ROOT_TEXT "$shots/root-text.png"
grab_steady "$comp" $TREE_ROOT_ICON "$shots/root-icon.png"

step "opening the menu on the blank tree area"
press "$comp" $TREE_BLANK_ICON_COLUMN
wait_popup

step "closing it with Esc"
keys Escape
wait_no_popup
# The focus comes back to the tree as the window manager hands it over;
# give a selection that should not happen its time.
sleep 0.5
expect_picture "$comp" $TREE_ROOT_TEXT "$shots/root-text.png" "the root's row"
expect_picture "$comp" $COMPONENT_DESCRIPTION "$shots/description.png" "the description"

step "\"run all from the compact disc\" from the menu opened there again"
press "$comp" $TREE_BLANK_ICON_COLUMN
wait_popup
choose_item "$WIN" "$MENU_N5"
sleep 0.5
expect_picture "$comp" $TREE_ROOT_ICON "$shots/root-icon.png" "the root's icon"
expect_picture "$comp" $TREE_ROOT_TEXT "$shots/root-text.png" "the root's row"
expect_picture "$comp" $COMPONENT_DESCRIPTION "$shots/description.png" "the description"

step "the root's icon still opens the menu for the root"
open_menu "$comp"
choose_item "$WIN" "$MENU_N5"
expect_changed "$comp" $TREE_ROOT_ICON "$shots/root-icon.png" "the root's icon"
expect_changed "$comp" $COMPONENT_DESCRIPTION "$shots/description.png" "the description"
expect_only components
echo "ok"
