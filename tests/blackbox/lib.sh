# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared harness of the black-box suites: a private X server with a real
# window manager, the real program, and helpers that wait on windows.
# Sourced by the suites; they call desktop_start, then program_start.
#
# Helpers that find a window set WIN instead of printing it, so that a
# failure inside them ends the suite rather than a command substitution.

set -u

SUITE=$(basename "$0" .sh)
STEP="setting up"
BB_APP=""
BB_CHILD=""

fail() {
    echo "FAIL in step \"$STEP\": $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        echo "windows shown: $(program_windows | tr '\n' ';')" >&2
        if [ -n "${BB_SHOTS:-}" ] && mkdir -p "$BB_SHOTS" &&
            import -display "$DISPLAY" -window root "$BB_SHOTS/$SUITE.png" 2>/dev/null; then
            echo "screen saved in $BB_SHOTS/$SUITE.png" >&2
        fi
    fi
    [ -n "${BB_WM:-}" ] && ! kill -0 "$BB_WM" 2>/dev/null && echo "the window manager is gone" >&2
    [ -n "${BB_XVFB:-}" ] && ! kill -0 "$BB_XVFB" 2>/dev/null && echo "the X server is gone" >&2
    for log in app wm xvfb; do
        if [ -s "${BB_TMP:-/nonexistent}/$log.log" ]; then
            echo "$log.log:" >&2
            tail -n 20 "$BB_TMP/$log.log" >&2
        fi
    done
    exit 1
}
step() {
    STEP="$*"
    echo "-- $STEP"
}

# Milliseconds since the epoch.
now_ms() {
    date +%s%3N
}

# poll <seconds> <command> [arguments...]: runs the command every 50 ms until
# it succeeds, and returns 1 if it has not after the given whole seconds. The
# command runs in this shell, so that a helper it names may set variables
# (WIN).
poll() {
    poll_left=$(($1 * 20))
    shift
    until "$@"; do
        poll_left=$((poll_left - 1))
        [ $poll_left -gt 0 ] || return 1
        sleep 0.05
    done
}

# wait_for <seconds> <what did not happen> <command> [arguments...]: as poll,
# and the step fails with the message if the command never succeeds.
wait_for() {
    wait_seconds=$1 wait_message=$2
    shift 2
    poll "$wait_seconds" "$@" || fail "$wait_message"
}

# not <command> [arguments...]: succeeds where the command fails.
not() {
    ! "$@"
}

# alive <pid>: the process is still there.
alive() {
    kill -0 "$1" 2>/dev/null
}

display_written_or_gone() {
    [ -s "$BB_TMP/display" ] || ! kill -0 "$BB_XVFB" 2>/dev/null
}

# x_server_start: a private X server, reachable; sets DISPLAY. Its screen is
# 1024 × 768 unless BB_SCREEN_SIZE says otherwise. It keeps its keymap while
# no client is connected, as a desktop's server does for its session: by
# default it resets as each setting-up tool disconnects.
x_server_start() {
    rm -f "$BB_TMP/display"
    Xvfb -displayfd 4 -screen 0 "${BB_SCREEN_SIZE:-1024x768}x24" -nolisten tcp -noreset -dpi 96 4>"$BB_TMP/display" 9>&- 2>"$BB_TMP/xvfb.log" &
    BB_XVFB=$!
    # Until it writes its display number or gives up (the number was taken).
    poll 10 display_written_or_gone
    if [ ! -s "$BB_TMP/display" ]; then
        kill "$BB_XVFB" 2>/dev/null; wait "$BB_XVFB" 2>/dev/null
        return 1
    fi
    BB_DISPLAY_NUMBER=$(head -n1 "$BB_TMP/display")
    export DISPLAY=":$BB_DISPLAY_NUMBER"
    if ! xdpyinfo >/dev/null 2>&1 || ! cyrillic_keys; then
        echo "X server on $DISPLAY unreachable, starting another" >&2
        kill "$BB_XVFB" 2>/dev/null; wait "$BB_XVFB" 2>/dev/null
        return 1
    fi
}

# The window manager the suite runs under: BB_WINDOW_MANAGER, icewm unless
# the test says otherwise. Metacity and xfwm4 composite only where
# BB_COMPOSITOR names them.
BB_WINDOW_MANAGER=${BB_WINDOW_MANAGER:-icewm}

# wm_up: a window manager owns the screen's WM selection.
wm_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# compositor_owned: a compositing manager holds the screen's selection, as
# it does once it composites.
compositor_owned() {
    python3 -c '
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
owner = display and x.XGetSelectionOwner(display, x.XInternAtom(display, b"_NET_WM_CM_S0", 0))
display and x.XCloseDisplay(display)
sys.exit(0 if owner else 1)'
}

# wm_composites: the window manager is up and, where it is the suite's
# compositor, compositing.
wm_composites() {
    wm_up && { [ "${BB_COMPOSITOR:-}" != "$BB_WINDOW_MANAGER" ] || compositor_owned; }
}

wm_composites_or_gone() {
    wm_composites || ! kill -0 "$BB_WM" 2>/dev/null
}

# wm_start: the window manager, up once it owns the screen's WM selection.
wm_start() {
    case $BB_WINDOW_MANAGER in
    icewm) icewm >"$BB_TMP/wm.log" 2>&1 9>&- & ;;
    openbox) openbox --sm-disable >"$BB_TMP/wm.log" 2>&1 9>&- & ;;
    # Its settings in memory, so that it needs no settings daemon.
    metacity)
        GSETTINGS_BACKEND=memory metacity $([ "${BB_COMPOSITOR:-}" = metacity ] && echo --composite || echo --no-composite) \
            >"$BB_TMP/wm.log" 2>&1 9>&- &
        ;;
    # Its settings come over a session bus of its own, which the program
    # never sees.
    xfwm4)
        set -- $(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 9>&-)
        BB_WM_BUS=$2 BB_WM_BUS_ADDRESS=$1
        DBUS_SESSION_BUS_ADDRESS=$1 xfwm4 --compositor=$([ "${BB_COMPOSITOR:-}" = xfwm4 ] && echo on || echo off) \
            --sm-client-disable >"$BB_TMP/wm.log" 2>&1 9>&- &
        ;;
    *) fail "no window manager \"$BB_WINDOW_MANAGER\"" ;;
    esac
    BB_WM=$!
    # Its compositor may fail to start on a loaded machine (xfwm4 then logs
    # "Another compositing manager is running"), and the window manager
    # goes on without it: it is started again, as one that did not come up.
    poll 10 wm_composites_or_gone
    if ! wm_composites; then
        echo "the window manager did not come up, starting it again:" >&2
        cat "$BB_TMP/wm.log" >&2
        kill "$BB_WM" 2>/dev/null; wait "$BB_WM" 2>/dev/null
        [ -n "${BB_WM_BUS:-}" ] && kill "$BB_WM_BUS" 2>/dev/null
        BB_WM_BUS=""
        return 1
    fi
}

# Puts the Cyrillic letters on keys of their own, as the Unicode keysyms that
# xdotool looks for, so that it types Russian text from the keymap. Otherwise
# it remaps a spare key for every letter and restores it at once, and a
# program that reads the new keymap late (a loaded machine) sees no letter.
# Fails where the server cannot be reached, which then is started again.
cyrillic_keys() {
    set -- $(xmodmap -pke | awk '$2 > 8 && (NF <= 3 || $4 ~ /^XF86/) { print $2 }')
    [ $# -ge 33 ] || fail "only $# spare keys for the 33 Cyrillic letters"
    for lower in $(seq $((0x430)) $((0x44f))) $((0x451)); do
        if [ "$lower" -eq $((0x451)) ]; then upper=$((0x401)); else upper=$((lower - 0x20)); fi
        printf 'keycode %s = U%04X U%04X\n' "$1" "$lower" "$upper"
        shift
    done | xmodmap -
    # The server holds them: otherwise xdotool remaps again and letters go.
    [ "$(xmodmap -pke | grep -o 'U04[0-9A-F][0-9A-F]' | sort -u | wc -l)" -eq 66 ] ||
        fail "the X server did not keep the Cyrillic keys"
}

desktop_start() {
    BB_TMP=$(mktemp -d)
    export HOME="$BB_TMP/home" XDG_RUNTIME_DIR="$BB_TMP/runtime" XDG_CACHE_HOME="$BB_TMP/cache"
    export XDG_CONFIG_HOME="$BB_TMP/config" XDG_DATA_HOME="$BB_TMP/data"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    # A bare X session: no session bus, whatever the shell around the test
    # has. The program must then do without one, not launch its own.
    unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
    trap desktop_stop EXIT
    # A test run that is stopped still takes its X server down.
    trap 'exit 1' HUP INT TERM
    # Desktops started at the same moment (the suites run in parallel) have now
    # and then left one without a window manager: the suites start theirs one
    # at a time, and a server or window manager that cannot be reached is
    # started again.
    exec 9>"${TMPDIR:-/tmp}/brevix-blackbox-xvfb.lock"
    flock 9
    attempt=0
    until x_server_start; do
        attempt=$((attempt + 1)); [ $attempt -ge 3 ] && fail "Xvfb did not start"
    done
    attempt=0
    until wm_start; do
        attempt=$((attempt + 1)); [ $attempt -ge 3 ] && fail "the window manager did not start"
    done
    flock -u 9
    exec 9>&-
}

# session_desktop_start "$@": the suite again inside a desktop session bus of
# its own, then the desktop. The session bus, and the accessibility bus it
# starts, keep their sockets in folders of this session's own: other desktop
# sessions of the same user (suites running at the same time) must not take
# the accessibility bus over.
session_desktop_start() {
    if [ -z "${BB_SESSION_BUS:-}" ]; then
        BB_SESSION_DIR=$(mktemp -d)
        mkdir -p "$BB_SESSION_DIR/cache" "$BB_SESSION_DIR/runtime" && chmod 700 "$BB_SESSION_DIR/runtime"
        export BB_SESSION_DIR XDG_CACHE_HOME="$BB_SESSION_DIR/cache" XDG_RUNTIME_DIR="$BB_SESSION_DIR/runtime"
        BB_SESSION_BUS=1 exec dbus-run-session -- sh "$0" "$@"
    fi
    session_bus=$DBUS_SESSION_BUS_ADDRESS
    step "starting the desktop"
    desktop_start
    trap 'desktop_stop; rm -rf "$BB_SESSION_DIR"' EXIT
    export DBUS_SESSION_BUS_ADDRESS="$session_bus"
}

# panel_start: the task bar that goes with the window manager (icewm has its
# own, metacity none here): tint2 with openbox, xfce4-panel with xfwm4 (on
# the window manager's bus, where its settings daemon starts); up once it is
# on the screen.
panel_start() {
    case $BB_WINDOW_MANAGER in
    openbox) tint2 >"$BB_TMP/panel.log" 2>&1 9>&- & panel_class=tint2 ;;
    xfwm4)
        DBUS_SESSION_BUS_ADDRESS=$BB_WM_BUS_ADDRESS xfce4-panel --disable-wm-check >"$BB_TMP/panel.log" 2>&1 9>&- &
        panel_class=xfce4-panel
        ;;
    *) return 0 ;;
    esac
    BB_PANEL=$!
    wait_for 10 "the $panel_class task bar did not come up" panel_up
}

panel_up() {
    xwininfo -root -tree 2>/dev/null | grep -q "(\"$panel_class\" "
}

desktop_stop() {
    [ -n "${BB_PANEL:-}" ] && kill "$BB_PANEL" 2>/dev/null
    [ -n "${BB_CHILD:-}" ] && kill "$BB_CHILD" 2>/dev/null
    [ -n "${BB_WM:-}" ] && kill "$BB_WM" 2>/dev/null
    [ -n "${BB_WM_BUS:-}" ] && kill "$BB_WM_BUS" 2>/dev/null
    [ -n "${BB_XVFB:-}" ] && kill "$BB_XVFB" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$BB_TMP"
}

# program_start <binary>
program_start() {
    QT_QPA_PLATFORM=xcb "$1" >"$BB_TMP/app.log" 2>&1 &
    BB_APP=$!
    BB_CHILD=$BB_APP
}

program_running() {
    alive "$BB_CHILD"
}

# reap_program: the program, which has ended, ended with status 0.
reap_program() {
    wait "$BB_CHILD"
    status=$?
    BB_CHILD=""
    [ $status -eq 0 ] || fail "the program ended with status $status"
}

# wait_program_end [seconds]: the program has ended by itself, with status 0.
wait_program_end() {
    wait_for "${1:-10}" "the program did not end" not program_running
    reap_program
}

# program_windows: "id title" of every window of the program the window
# manager shows (hidden windows leave its client list), less the
# application's own window, which owns the task-bar entry and has no room for
# a frame.
program_windows() {
    wmctrl -lpG 2>/dev/null | awk -v pid="$BB_APP" -v fw="$FRAME_W" -v fh="$FRAME_H" '
        $3 == pid && $6 > fw && $7 > fh { id = $1; for (i = 1; i <= 8; i++) $i = ""; sub(/^ +/, ""); print id, $0 }'
}

# taskbar_entries: "id title" of every window of the program that a task bar
# shows: those in the window manager's client list not marked to skip it.
taskbar_entries() {
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ','); do
        [ "$(xprop -id "$id" _NET_WM_PID 2>/dev/null | sed 's/.*= *//')" = "$BB_APP" ] || continue
        xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
        echo "$id $(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')"
    done
}

# one_entry <title>: the program has exactly one task-bar entry, with that
# title; sets entries to what the task bar shows.
one_entry() {
    entries=$(taskbar_entries) && [ "$(echo "$entries" | grep -c .)" -eq 1 ] && [ "${entries#* }" = "$1" ]
}

# expect_entry <title>: the program has exactly one task-bar entry, named
# <title> as window and as icon; sets ENTRY to its window.
expect_entry() {
    poll 2 one_entry "$1" || fail "the task bar shows [$(echo "$entries" | tr '\n' ';')], not one entry \"$1\""
    ENTRY=${entries%% *}
    icon=$(xprop -id "$ENTRY" -notype _NET_WM_ICON_NAME 2>/dev/null | sed -n 's/^_NET_WM_ICON_NAME = "\(.*\)"$/\1/p')
    [ "$icon" = "$1" ] || fail "the entry's icon name is \"$icon\", not \"$1\""
}

# window_id <exact title>: the id of the shown window with that title.
window_id() {
    program_windows | awk -v title="$1" '{ id = $1; $1 = ""; sub(/^ /, ""); if ($0 == title) { print id; found = 1; exit } } END { exit !found }'
}

# find_window <exact title>: sets WIN to the id of the shown window with that
# title, if there is one.
find_window() {
    WIN=$(window_id "$1")
}

# wait_window <exact title> [seconds]: sets WIN once the window is mapped.
wait_window() {
    wait_for "${2:-10}" "window \"$1\" did not come up" find_window "$1"
}

# wait_gone <window id> [seconds]
wait_gone() {
    wait_for "${2:-10}" "window $1 did not go away" not is_viewable "$1"
}

is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

# close_request <window id>: what the close box or Alt+F4 sends.
close_request() {
    wmctrl -i -c "$1"
}

# --- The program's windows ---------------------------------------------------

# page_info <page>: sets PAGE_TITLE, PAGE_W and PAGE_H (the client size),
# which tell the windows apart (three share one title).
page_info() {
    case $1 in
    prep) PAGE_TITLE="Kerbolt" PAGE_W=378 PAGE_H=120 ;;
    question) PAGE_TITLE="Прерывание установки Telvaro Brevix 2000" PAGE_W=365 PAGE_H=94 ;;
    aborted) PAGE_TITLE="Telvaro Brevix 2000: отмена установки" PAGE_W=365 PAGE_H=141 ;;
    start) PAGE_TITLE="Установка Telvaro Brevix 2000" PAGE_W=596 PAGE_H=407 ;;
    customer) PAGE_TITLE="Вас приветствует Telvaro Brevix 2000" PAGE_W=596 PAGE_H=407 ;;
    licence) PAGE_TITLE="Лицензионное соглашение Telvaro Brevix 2000" PAGE_W=596 PAGE_H=407 ;;
    destination) PAGE_TITLE="Размещение Telvaro Brevix 2000" PAGE_W=595 PAGE_H=408 ;;
    components) PAGE_TITLE="Telvaro Brevix 2000: выбор компонентов" PAGE_W=594 PAGE_H=408 ;;
    progress) PAGE_TITLE="Установка Telvaro Brevix 2000" PAGE_W=370 PAGE_H=118 ;;
    restart) PAGE_TITLE="Сообщение программы установки" PAGE_W=397 PAGE_H=178 ;;
    finish) PAGE_TITLE="Установка Telvaro Brevix 2000" PAGE_W=298 PAGE_H=92 ;;
    diskspace) PAGE_TITLE="Недостаточно места на диске" PAGE_W=426 PAGE_H=251 ;;
    *) fail "no page \"$1\"" ;;
    esac
}

# page_id <page>: prints the id of the shown window of that page.
page_id() {
    page_info "$1"
    for id in $(program_windows | awk -v title="$PAGE_TITLE" '{ id = $1; $1 = ""; sub(/^ /, ""); if ($0 == title) print id }'); do
        [ "$(client_size "$id")" = "$PAGE_W $PAGE_H" ] && { echo "$id"; return 0; }
    done
    return 1
}

# find_page <page>: sets WIN to the id of the page's shown window, if it is
# shown.
find_page() {
    WIN=$(page_id "$1")
}

page_shown() {
    page_id "$1" >/dev/null
}

# wait_page <page> [seconds]: sets WIN once the page is shown.
wait_page() {
    wait_for "${2:-10}" "the $1 window did not come up" find_page "$1"
}

# wait_page_gone <page> [seconds]
wait_page_gone() {
    wait_for "${2:-10}" "the $1 window did not go away" not page_shown "$1"
}

# shown_pages: the names of the pages shown, one a line, sorted.
shown_pages() {
    program_windows | while read -r id title; do
        size=$(client_size "$id")
        for page in prep question aborted start customer licence destination components progress restart finish diskspace; do
            page_info "$page"
            if [ "$title" = "$PAGE_TITLE" ] && [ "$size" = "$PAGE_W $PAGE_H" ]; then
                echo "$page"
                continue 2
            fi
        done
        echo "unknown($title)"
    done | sort
}

# expect_only <page>...: exactly these pages are shown, after a short settle
# so that a window that should not come up has had its chance.
expect_only() {
    sleep 0.3
    want=$(for page in "$@"; do echo "$page"; done | sort)
    have=$(shown_pages)
    [ "$have" = "$want" ] || fail "expected only [$(echo $want)] shown, but [$(echo $have)] are"
}

# The program draws each window's classic frame itself: the client area of
# a page lies at (3, 22) in its window, which is 6 pixels wider and 25
# taller than the client area.
FRAME_LEFT=3 FRAME_TOP=22 FRAME_W=6 FRAME_H=25

# window_size <id>: the size of the program's window, its own frame included.
window_size() {
    xwininfo -id "$1" 2>/dev/null | awk '/^ +Width:/ { w = $2 } /^ +Height:/ { h = $2 } END { print w, h }'
}

# client_size <id>: the size of the page's client area.
client_size() {
    set -- $(window_size "$1")
    [ $# -eq 2 ] && echo $(($1 - FRAME_W)) $(($2 - FRAME_H))
}

# window_origin <id>: screen position of the program's window.
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'
}

# client_origin <id>: screen position of the client area's top-left corner.
client_origin() {
    set -- $(window_origin "$1")
    echo $(($1 + FRAME_LEFT)) $(($2 + FRAME_TOP))
}

# frame_extents <id>: left, right, top and bottom of the frame the window
# manager adds ("0 0 0 0" where it reports none).
frame_extents() {
    set -- $(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | sed 's/,/ /g')
    [ $# -eq 4 ] && echo "$1 $2 $3 $4" || echo "0 0 0 0"
}

# frame_origin <id>: screen position of the window's outer top-left corner,
# the window less any frame the window manager reports.
frame_origin() {
    set -- "$1" $(window_origin "$1") $(frame_extents "$1")
    echo $(($2 - $4)) $(($3 - $6))
}

# move_window <id> <x> <y>: as the user dragging the title bar; waits until
# the frame is there.
move_window() {
    xdotool windowmove "$1" "$2" "$3"
    wait_for 5 "window $1 did not move to $2, $3" frame_at "$1" "$2 $3"
}

# frame_at <id> <"x y">: the window's outer top-left corner is there.
frame_at() {
    [ "$(frame_origin "$1")" = "$2" ]
}

# --- Mouse and keyboard -----------------------------------------------------

# click_at <id> <x> <y>: a left click at a point of the window's client area.
click_at() {
    set -- $(client_origin "$1") "$2" "$3"
    xdotool mousemove $(($1 + $3)) $(($2 + $4)) click 1
}

# press <id> <left> <top> <width> <height>: clicks the middle of a control
# placed as the form description places it.
press() {
    click_at "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
}

# Controls by their place and size in the client area.
BTN_HELP="182 379 82 25"
BTN_CANCEL="270 379 82 25"
BTN_BACK="420 379 82 25"
BTN_NEXT="508 379 82 25"
PREP_CANCEL="293 87 75 23"
QUESTION_YES="187 64 82 25"
QUESTION_NO="276 64 82 25"
ABORTED_OK="143 109 80 24"
LICENCE_ACCEPT="184 326 17 17"
LICENCE_DECLINE="184 345 17 17"
DISKSPACE_OK="173 224 82 24"
PROGRESS_CANCEL="284 91 82 24"
RESTART_YES="81 149 82 24"
RESTART_NO="243 149 82 24"
FINISH_OK="109 65 81 24"
# Row "C:" of the destination page's volume table (first row, below the header).
DEST_ROW_C="190 116 90 14"

# is_active <id>: the window has the keyboard focus.
is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]
}

# wait_active <id>: the window has the keyboard focus.
wait_active() {
    wait_for 5 "window $1 did not get the keyboard focus" is_active "$1"
}

# type_text <text>: typed into the focused control.
type_text() {
    xdotool type --delay 15 -- "$1"
}

keys() {
    xdotool key --delay 30 "$@"
}

# wm_close <id>: the window manager's close keystroke (Alt+F4) on the active
# window <id>, which then goes away. Openbox now and then drops the first
# binding key after a window has come up, so a window still shown after three
# seconds gets the keystroke once more, as a user would press it again.
wm_close() {
    wait_active "$1"
    keys alt+F4
    poll 3 not is_viewable "$1" && return
    keys alt+F4
    poll 3 not is_viewable "$1" || true
}

# --- Pictures ----------------------------------------------------------------

# grab <id> <left> <top> <width> <height> <file>: what the screen shows of a
# rectangle of the window's client area.
grab() {
    set -- "$1" "$2" "$3" "$4" "$5" "$6" $(client_origin "$1")
    import -window root -crop "$4x$5+$(($7 + $2))+$(($8 + $3))" +repage "$6"
}

# same_picture <a> <b>: the two pictures are identical.
same_picture() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}

# colours <file>: how many colours a picture has (1 for a blank area).
colours() {
    convert "$1" -format %k info:
}

# shows_blank <id> <left> <top> <width> <height> <file>: the rectangle shows
# one colour now; the grab is kept in the file.
shows_blank() {
    grab "$@" && [ "$(colours "$6")" -eq 1 ]
}

# popup_ids: the program's shown popups (menus), which the window manager
# does not manage.
popup_ids() {
    xwininfo -root -children | awk '/"brevix-setup"/ { print $1 }' | while read -r id; do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        echo "$info" | grep -q 'IsViewable' || continue
        echo "$info" | grep -q 'Override Redirect State: yes' || continue
        [ "$(xprop -id "$id" _NET_WM_PID 2>/dev/null | sed 's/.*= *//')" = "$BB_APP" ] && echo "$id"
    done
}

# find_popup: sets WIN to a shown popup of the program, if there is one.
find_popup() {
    WIN=$(popup_ids | head -n1) && [ -n "$WIN" ]
}

no_popup() {
    [ -z "$(popup_ids)" ]
}

# wait_popup: sets WIN once a popup of the program is shown.
wait_popup() {
    wait_for 5 "no popup menu came up" find_popup
}

wait_no_popup() {
    wait_for 5 "the popup menu stayed open" no_popup
}

# --- Walking the setup -------------------------------------------------------
# Each walk_ helper starts on the page before (WIN) and leaves WIN on the page
# it names, checking only what it needs to get there; the suites check more.

TREE_ROOT_ICON="216 15 18 16"
# The root's row to the right of its icon, where its text is highlighted.
TREE_ROOT_TEXT="250 15 120 16"
# Blank tree area below the root's row, inside the root's icon column.
TREE_BLANK_ICON_COLUMN="224 110 10 10"
# The description below the tree.
COMPONENT_DESCRIPTION="178 302 406 43"
# Items of the install-state menu: their middle, from the menu's top left.
MENU_N1="60 11"
MENU_N4="60 53"
MENU_N5="60 72"
MENU_N9="60 122"

# walk_start <binary>: the program started and the start page up by its timer.
walk_start() {
    program_start "$1"
    wait_page prep 10
    wait_page start 10
}

walk_customer() {
    wait_page customer 10
}

# fill_customer <name> <initials> <organisation>: typed into the focused
# fields of the customer page, moving on with Tab.
fill_customer() {
    wait_active "$WIN"
    type_text "$1"
    keys Tab
    type_text "$2"
    keys Tab
    type_text "$3"
}

walk_licence() {
    press "$WIN" $BTN_NEXT
    wait_page licence
}

walk_destination() {
    press "$WIN" $LICENCE_ACCEPT
    press "$WIN" $BTN_NEXT
    wait_page destination
}

# walk_components: past the disk-space dialog ("D:" is focused at first), then
# row "C:" and on.
walk_components() {
    dest=$WIN
    press "$dest" $BTN_NEXT
    wait_page diskspace
    press "$WIN" $DISKSPACE_OK
    wait_page_gone diskspace
    press "$dest" $DEST_ROW_C
    press "$dest" $BTN_NEXT
    wait_page components
}

# open_menu <page id>: clicks the root node's install-state icon; sets WIN to
# the menu.
open_menu() {
    press "$1" $TREE_ROOT_ICON
    wait_popup
}

# choose_item <menu id> <item>: clicks an item of the open menu (a popup,
# which has no frame).
choose_item() {
    set -- $(window_origin "$1") $2
    xdotool mousemove $(($1 + $3)) $(($2 + $4)) click 1
    wait_no_popup
}

walk_progress() {
    comp=$WIN
    open_menu "$comp"
    choose_item "$WIN" "$MENU_N4"
    press "$comp" $BTN_NEXT
    wait_page progress
}

# walk_to <binary> <page>: from program start to one of the pages of the
# normal run, with some customer data typed.
walk_to() {
    program_start "$1"
    wait_page prep 10
    [ "$2" = prep ] && return
    wait_page start 10
    [ "$2" = start ] && return
    walk_customer
    [ "$2" = customer ] && return
    fill_customer "Иванов Пётр" "П. С." "ООО Ромашка"
    walk_licence
    [ "$2" = licence ] && return
    walk_destination
    [ "$2" = destination ] && return
    walk_components
    [ "$2" = components ] && return
    walk_progress
    [ "$2" = progress ] && return
    fail "walk_to: no page \"$2\""
}

# --- The abort question ------------------------------------------------------

# ask_abort <page> <page id> <control rect>: the control opens the abort
# question over the page; sets WIN to the question.
ask_abort() {
    asker=$1 asker_id=$2
    shift 2
    press "$asker_id" "$@"
    wait_page question
    expect_only "$asker" question
}

# answer_no <page> <page id>: Нет; the question goes, the page stays.
# ANSWERED_AT is when the answer was given, for timers that restart on it:
# the checks that follow take their time on a loaded machine.
answer_no() {
    press "$WIN" $QUESTION_NO
    ANSWERED_AT=$(now_ms)
    wait_page_gone question
    expect_only "$1"
    [ "$(page_id "$1")" = "$2" ] || fail "the $1 window was replaced"
}

# close_question <page> <page id>: the question's close box; as Нет.
close_question() {
    close_request "$WIN"
    ANSWERED_AT=$(now_ms)
    wait_page_gone question
    expect_only "$1"
    [ "$(page_id "$1")" = "$2" ] || fail "the $1 window was replaced"
}

# answer_yes: Да; only the abort message is left (WIN).
answer_yes() {
    press "$WIN" $QUESTION_YES
    wait_page aborted
    expect_only aborted
}

# cancel_twice <page> <page id> <control rect>: the control asks, Нет keeps
# the page; it asks again, the question's close box keeps it too.
cancel_twice() {
    ask_abort "$@"
    answer_no "$1" "$2"
    ask_abort "$@"
    close_question "$1" "$2"
}

# expect_picture <id> <left> <top> <width> <height> <reference> <what>: the
# rectangle shows the reference picture, once the program has painted it.
expect_picture() {
    wait_for 2 "$7 changed" shows_picture "$1" "$2" "$3" "$4" "$5" "$6"
}

# shows_picture <id> <left> <top> <width> <height> <reference>: the rectangle
# shows the reference picture now; shows_other_picture: it shows another.
shows_picture() {
    grab "$1" "$2" "$3" "$4" "$5" "$BB_TMP/now.png" && same_picture "$6" "$BB_TMP/now.png"
}

shows_other_picture() {
    grab "$1" "$2" "$3" "$4" "$5" "$BB_TMP/now.png" && ! same_picture "$6" "$BB_TMP/now.png"
}

# expect_changed <id> <left> <top> <width> <height> <reference> <what>: the
# rectangle comes to differ from the reference picture.
expect_changed() {
    wait_for 2 "$7 did not change" shows_other_picture "$1" "$2" "$3" "$4" "$5" "$6"
}

# grab_steady <id> <left> <top> <width> <height> <file>: grab once two grabs
# in a row agree, so that a reference is not taken halfway through a paint.
grab_steady() {
    grab "$@"
    wait_for 2 "the window does not settle" grab_again "$@"
}

# grab_again <id> <left> <top> <width> <height> <file>: a new grab agrees
# with the file; if not, it replaces it.
grab_again() {
    grab "$1" "$2" "$3" "$4" "$5" "$BB_TMP/steady.png" && same_picture "$6" "$BB_TMP/steady.png" && return 0
    cp "$BB_TMP/steady.png" "$6"
    return 1
}
