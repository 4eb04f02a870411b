# Shared harness of the black-box suites: a private X server with a real
# window manager, the real program, and helpers that wait on windows.
# Sourced by the suites; they call desktop_start, then program_start.

set -u

STEP="setting up"
fail() {
    echo "FAIL in step \"$STEP\": $*" >&2
    [ -n "${BB_SHOTS:-}" ] && import -display "$DISPLAY" -window root "$BB_SHOTS/failure.png" 2>/dev/null
    exit 1
}
step() {
    STEP="$*"
    echo "-- $STEP"
}

desktop_start() {
    BB_TMP=$(mktemp -d)
    export HOME="$BB_TMP/home" XDG_RUNTIME_DIR="$BB_TMP/runtime" XDG_CACHE_HOME="$BB_TMP/cache"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    exec 3<>"$BB_TMP/displayfd" || true
    Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp -dpi 96 4>"$BB_TMP/display" 2>"$BB_TMP/xvfb.log" &
    BB_XVFB=$!
    i=0
    while [ ! -s "$BB_TMP/display" ]; do
        i=$((i + 1)); [ $i -gt 200 ] && fail "Xvfb did not start"
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$BB_TMP/display")"
    icewm >"$BB_TMP/wm.log" 2>&1 &
    BB_WM=$!
    # The window manager is up once it owns the screen's WM selection.
    i=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        i=$((i + 1)); [ $i -gt 200 ] && fail "the window manager did not start"
        sleep 0.05
    done
    trap desktop_stop EXIT
}

desktop_stop() {
    [ -n "${BB_APP:-}" ] && kill "$BB_APP" 2>/dev/null
    kill "$BB_WM" "$BB_XVFB" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$BB_TMP"
}

# program_start <binary>
program_start() {
    QT_QPA_PLATFORM=xcb "$1" >"$BB_TMP/app.log" 2>&1 &
    BB_APP=$!
}

program_running() {
    kill -0 "$BB_APP" 2>/dev/null
}

# wait_program_end [seconds]: the program has ended by itself, with status 0.
wait_program_end() {
    limit=$(( ${1:-10} * 20 ))
    i=0
    while program_running; do
        i=$((i + 1)); [ $i -gt $limit ] && fail "the program did not end"
        sleep 0.05
    done
    wait "$BB_APP" || fail "the program ended with status $?"
    BB_APP=""
}

# program_windows: "id title" of every window of the program the window
# manager shows (hidden windows leave its client list).
program_windows() {
    wmctrl -lp 2>/dev/null | awk -v pid="$BB_APP" '$3 == pid { id = $1; $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); print id, $0 }'
}

# window_id <exact title>: the id of the shown window with that title.
window_id() {
    program_windows | awk -v title="$1" '{ id = $1; $1 = ""; sub(/^ /, ""); if ($0 == title) { print id; found = 1; exit } } END { exit !found }'
}

# wait_window <exact title> [seconds]: prints the id once the window is mapped.
wait_window() {
    limit=$(( ${2:-10} * 20 ))
    i=0
    while ! window_id "$1"; do
        i=$((i + 1)); [ $i -gt $limit ] && fail "window \"$1\" did not come up"
        sleep 0.05
    done
}

# wait_gone <window id> [seconds]
wait_gone() {
    limit=$(( ${2:-10} * 20 ))
    i=0
    while xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; do
        i=$((i + 1)); [ $i -gt $limit ] && fail "window $1 did not go away"
        sleep 0.05
    done
}

is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

# close_request <window id>: what the close box or Alt+F4 sends.
close_request() {
    wmctrl -i -c "$1"
}
