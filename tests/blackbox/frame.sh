#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The window frame is the program's own under every window manager: the
# window manager adds no decoration, the frame looks exactly as in the
# gallery, a caption drag moves the page, the page under the abort question
# shows inactive, the question has no task-bar entry of its own, the minimise
# box and the task bar hide and restore the page, the screen cannot be
# filled, and the restart question takes the close keystroke.
. "$(dirname "$0")/lib.sh"

gallery=$(cd "$(dirname "$0")/../../screenshots" && pwd)

step "starting the desktop ($BB_WINDOW_MANAGER)"
desktop_start

# undecorated <id>: no frame of the window manager's own around the window.
undecorated() {
    [ "$(frame_extents "$1")" = "0 0 0 0" ] || fail "the window manager reports a frame of $(frame_extents "$1")"
    parent=$(xwininfo -id "$1" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    [ "$parent" = "$root" ] && return
    # A window manager that reparents: its window is no larger than ours.
    [ "$(window_size "$parent")" = "$(window_size "$1")" ] ||
        fail "the window manager's frame is $(window_size "$parent"), the window $(window_size "$1")"
}

# activate <id>: the window made active, as a click on the task bar does.
activate() {
    xdotool windowactivate "$1" 2>/dev/null
    wait_active "$1"
}

# pixel <x> <y>: the screen's colour there, as #RRGGBB.
pixel() {
    import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- | sed -n '2s/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p'
}

# caption_colour <id>: the colour at the left end of the caption bar.
caption_colour() {
    set -- $(window_origin "$1")
    pixel $(($1 + 3)) $(($2 + 3))
}

ACTIVE_CAPTION="#0A246A"
INACTIVE_CAPTION="#808080"

# caption_is <id> <colour>: the caption bar's left end has that colour.
caption_is() {
    [ "$(caption_colour "$1")" = "$2" ]
}

# origin_is <id> <"x y">: the window is there.
origin_is() {
    [ "$(window_origin "$1")" = "$2" ]
}

# unchanged_and_normal <id> <"x y w h">: the window has that place and size,
# and is neither maximised nor filling the screen.
unchanged_and_normal() {
    [ "$(window_origin "$1") $(window_size "$1")" = "$2" ] &&
        ! xprop -id "$1" _NET_WM_STATE | grep -q 'FULLSCREEN\|MAXIMIZED'
}

# expect_frame_like_gallery <id> <form name>: the edge and caption bar are
# those of the gallery's picture of the page, pixel for pixel.
expect_frame_like_gallery() {
    set -- "$1" "$gallery/$2.png" $(window_origin "$1") $(window_size "$1")
    [ "$(identify -format '%w %h' "$2")" = "$5 $6" ] || fail "the window is $5 × $6, its picture is not"
    poll 2 frame_like "$@" && return
    [ -n "${BB_SHOTS:-}" ] && mkdir -p "$BB_SHOTS" && cp "$BB_TMP/window.png" "$BB_SHOTS/$SUITE-window.png"
    fail "the frame differs from the gallery's in$differ"
}

# frame_like <id> <picture> <x> <y> <width> <height>: the window's frame on
# screen is the picture's; sets differ to the strips that are not.
frame_like() {
    import -window root -crop "$5x$6+$3+$4" +repage "$BB_TMP/window.png"
    # The client area is the page's; everything around it is the frame.
    differ=""
    for strip in "$5x22+0+0" "3x$6+0+0" "3x$6+$(($5 - 3))+0" "$5x3+0+$(($6 - 3))"; do
        convert "$BB_TMP/window.png" -crop "$strip" +repage "$BB_TMP/strip-now.png"
        convert "$2" -crop "$strip" +repage "$BB_TMP/strip-want.png"
        same_picture "$BB_TMP/strip-now.png" "$BB_TMP/strip-want.png" || differ="$differ $strip"
    done
    [ -z "$differ" ]
}

step "the preparation window: no decoration of the window manager's"
program_start "$1"
wait_page prep 10
prep=$WIN
undecorated "$prep"
activate "$prep"
expect_frame_like_gallery "$prep" fmPrepear1

step "the customer page looks as in the gallery"
wait_page start 10
wait_page customer 10
customer=$WIN
undecorated "$customer"
activate "$customer"
expect_frame_like_gallery "$customer" fmInstall2
[ "$(caption_colour "$customer")" = "$ACTIVE_CAPTION" ] || fail "the active page's caption is $(caption_colour "$customer")"

step "a caption drag moves the page"
set -- $(window_origin "$customer")
from_x=$1 from_y=$2
xdotool mousemove $((from_x + 250)) $((from_y + 10)) mousedown 1
# The window manager takes the move over from the program and counts it from
# where the pointer is then; a pointer that is already on its way would be
# counted short on a loaded machine.
sleep 0.3
for step in 1 2 3 4 5 6; do
    xdotool mousemove $((from_x + 250 + 10 * step)) $((from_y + 10 + 7 * step))
    sleep 0.05
done
xdotool mouseup 1
poll 3 origin_is "$customer" "$((from_x + 60)) $((from_y + 42))" ||
    fail "the page is at $(window_origin "$customer"), not $((from_x + 60)) $((from_y + 42))"
expect_only customer

step "after Next and Back the page is where it was moved"
walk_licence
press "$WIN" $BTN_BACK
wait_page customer
customer=$WIN
[ "$(window_origin "$customer")" = "$((from_x + 60)) $((from_y + 42))" ] ||
    fail "the page came back at $(window_origin "$customer")"

step "a tap on the caption leaves no move behind"
set -- $(window_origin "$customer")
xdotool mousemove $(($1 + 250)) $(($2 + 10)) click 1
xdotool mousemove $(($1 + 300)) $(($2 + 60))
sleep 0.3
[ "$(window_origin "$customer")" = "$1 $2" ] ||
    fail "after a tap on the caption the page followed the pointer to $(window_origin "$customer")"
xdotool mousemove $(($1 + 250)) $(($2 + 10)) mousedown 1 mouseup 1
xdotool mousemove $(($1 + 300)) $(($2 + 60))
sleep 0.3
[ "$(window_origin "$customer")" = "$1 $2" ] ||
    fail "after a zero-length press on the caption the page followed the pointer to $(window_origin "$customer")"

step "the page shows inactive under the abort question, which has no task-bar entry"
activate "$customer"
ask_abort customer "$customer" $BTN_CANCEL
question=$WIN
owner=$(xprop -id "$question" WM_TRANSIENT_FOR | sed -n 's/.*# *//p')
[ "$((owner))" = "$((customer))" ] || fail "the question is transient for ${owner:-nothing}, not the page"
entries=$(taskbar_entries | wc -l)
[ "$entries" -eq 1 ] || fail "the task bar lists $entries windows of the program"
poll 2 caption_is "$customer" "$INACTIVE_CAPTION" ||
    fail "the page under the question shows $(caption_colour "$customer")"
wait_active "$question"
expect_frame_like_gallery "$question" fmOnExit

step "the question's close box answers No"
set -- $(window_origin "$question") $(window_size "$question")
xdotool mousemove $(($1 + $3 - 3 - 2 - 8)) $(($2 + 3 + 2 + 7)) click 1
wait_page_gone question
expect_only customer
poll 3 caption_is "$customer" "$ACTIVE_CAPTION" ||
    fail "the page shows $(caption_colour "$customer") after the question"

step "the screen cannot be filled"
before="$(window_origin "$customer") $(window_size "$customer")"
for request in fullscreen maximized_vert,maximized_horz; do
    wmctrl -i -r "$customer" -b add,$request
    sleep 0.5
    poll 2 unchanged_and_normal "$customer" "$before" ||
        fail "after $request the page is $(window_origin "$customer") $(window_size "$customer") ($(xprop -id "$customer" _NET_WM_STATE))"
done
expect_only customer

step "the minimise box hides the page, the task bar brings it back as it was"
set -- $(window_origin "$customer") $(window_size "$customer")
before="$1 $2"
# Right to left: close, 2 pixels, maximise, minimise; each box 16 wide.
xdotool mousemove $(($1 + $3 - 3 - 2 - 16 - 2 - 16 - 8)) $(($2 + 3 + 2 + 7)) click 1
wait_for 5 "the minimise box did not minimise the page" not is_viewable "$customer"
# The task bar's one entry is the application's, named by the abort question
# asked last.
expect_entry "Прерывание установки Telvaro Brevix 2000"
wmctrl -i -a "$ENTRY"
wait_for 5 "the page did not come back from the task bar" is_viewable "$customer"
[ "$(window_origin "$customer")" = "$before" ] || fail "the page came back at $(window_origin "$customer"), not $before"
expect_only customer
expect_frame_like_gallery "$customer" fmInstall2

step "on to the restart question"
WIN=$customer
walk_licence
walk_destination
walk_components
walk_progress
wait_page restart 60
restart=$WIN
undecorated "$restart"
activate "$restart"
expect_frame_like_gallery "$restart" fmReboot

step "Alt+F4 on the restart question leads to the finish window"
wm_close "$restart"
wait_page finish 10
expect_only finish
press "$WIN" $FINISH_OK
wait_program_end 10
echo "ok"
