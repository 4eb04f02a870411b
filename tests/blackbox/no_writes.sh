#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program writes nothing, starts nothing and talks to no one but the X
# server and, where the session has them, the session and accessibility
# buses. It is started as a user starts it: with the environment of a login,
# nothing added that would make it behave, under strace with every process
# and thread it makes followed. Two sessions:
#  - a bare X session with no message bus, on a system whose libdbus could
#    launch one (dbus-x11): nothing may be launched;
#  - a desktop session with a session bus and the accessibility bus up, and
#    a screen reader's client library reading the program's windows once.
# Any file opened for writing, created, renamed, removed or changed, any
# process started, any socket but the allowed connections fails the test.
. "$(dirname "$0")/lib.sh"

HERE=$(dirname "$0")
# Debian's own Python, the one its AT-SPI bindings are installed for.
PYTHON=/usr/bin/python3
for tool in strace fc-cache dbus-run-session dbus-launch dbus-send $PYTHON; do
    command -v $tool >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
$PYTHON -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is not installed" >&2; exit 1; }
[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] || { echo "at-spi2-core is not installed" >&2; exit 1; }

APP_NAME=brevix-setup
SESSION_BUS=""
SESSION_PID=""

step "starting the desktop"
desktop_start
session_stop() {
    # The session ends with its one client; dbus-run-session then takes the
    # bus down, and with it the accessibility bus it had started.
    [ -n "$SESSION_PID" ] && kill "$SESSION_PID" 2>/dev/null
    SESSION_PID=""
}
trap 'session_stop; desktop_stop' EXIT

# user_env <command...>: the command with the environment of a login to this
# session and nothing else, whatever the shell around the test has.
user_env() {
    env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$HOME" USER="$(id -un)" LOGNAME="$(id -un)" \
        SHELL=/bin/sh LANG=C.UTF-8 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
        XDG_SESSION_TYPE=x11 ${SESSION_BUS:+DBUS_SESSION_BUS_ADDRESS=$SESSION_BUS} "$@"
}

step "preparing the machine"
# An installed system keeps its font caches up to date (the font packages
# run fc-cache); without them fontconfig would write caches for any program.
user_env fc-cache >/dev/null 2>&1 || fail "could not build the font caches"

trace=$BB_TMP/trace

# traced_start <binary> <run>: the program under strace, one trace file a
# process or thread; sets BB_APP to the program's own process and BB_CHILD
# to strace.
traced_start() {
    mkdir -p "$trace/$2"
    user_env strace -ff -qq -o "$trace/$2/t" \
        -e trace=%file,%process,socket,socketpair,connect,bind,listen,accept,accept4,memfd_create,shmget \
        "$1" >"$BB_TMP/app.log" 2>&1 &
    BB_CHILD=$!
    wait_for 10 "the program did not start under strace" find_traced "$1" "$2"
}

# find_traced <program> <run>: sets BB_APP to the process of the program
# once strace has seen it start.
find_traced() {
    BB_APP=$(grep -l "^execve(\"$1\"" "$trace/$2"/t.* 2>/dev/null | head -n1 | sed 's/.*\.//') && [ -n "$BB_APP" ]
}

# traced_end <run>: the program has ended with status 0, and nothing it
# started is left: strace follows every process to its end, so it ends too.
traced_end() {
    wait_for 20 "the program did not end" not alive "$BB_APP"
    if ! poll 5 not alive "$BB_CHILD"; then
        left=""
        for file in "$trace/$1"/t.*; do
            pid=${file##*.}
            kill -0 "$pid" 2>/dev/null && left="$left $pid ($(tr '\0' ' ' </proc/$pid/cmdline 2>/dev/null))"
        done
        kill "$BB_CHILD" 2>/dev/null
        for pid in $left; do
            case $pid in *[!0-9]*) ;; *) kill "$pid" 2>/dev/null ;; esac
        done
        fail "processes left behind after the program ended:$left"
    fi
    reap_program
}

# socket_names <bus address>: how strace shows a connection to that bus.
socket_names() {
    echo "$1" | tr ';' '\n' | sed -n \
        -e 's/^unix:.*path=\([^,]*\).*/sun_path="\1"/p' \
        -e 's/^unix:.*abstract=\([^,]*\).*/sun_path=@"\1"/p'
}

# verdict <run> <allowed connection...>: reads the run's traces; fails on
# anything written, any process started and any other connection.
verdict() {
    run=$1
    shift
    allowed=$(printf '%s\n' "$@")
    for file in "$trace/$run"/t.*; do
        pid=${file##*.}
        sed "s/^/$pid /" "$file"
    done | awk -v allowed="$allowed" -v app="$BB_APP" '
        BEGIN { n = split(allowed, list, "\n"); for (i = 1; i <= n; i++) ok[list[i]] = 1 }
        function report(kind) { print kind ": " $0; if ($0 ~ / = -1 /) attempts++; else written++ }
        {
            pid = $1
            line = $0
            sub(/^[0-9]+ /, "", line)
            name = line
            sub(/\(.*/, "", name)
        }
        name ~ /^(open|openat|openat2|open_by_handle_at)$/ {
            opens++
            if (line ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/) report("opened for writing")
            next
        }
        name ~ /^(mkdir|mkdirat)$/ {
            # Looking whether a folder is there by making it creates nothing.
            if (line !~ / = -1 EEXIST /) report("created")
            next
        }
        name ~ /^(creat|mknod|mknodat|link|linkat|symlink|symlinkat)$/ { report("created"); next }
        name ~ /^(rename|renameat|renameat2)$/ { report("renamed"); next }
        name ~ /^(unlink|unlinkat|rmdir)$/ { report("removed"); next }
        name ~ /^(truncate|chmod|fchmodat|chown|lchown|fchownat|utime|utimes|utimensat|futimesat|setxattr|lsetxattr|removexattr|lremovexattr)$/ {
            report("changed"); next
        }
        name ~ /^(execve|execveat)$/ {
            if (pid != app || seen_exec++) { print "process started: " $0; processes++ }
            next
        }
        name ~ /^(fork|vfork)$/ { print "process started: " $0; processes++; next }
        name ~ /^(clone|clone3)$/ {
            if (line !~ /CLONE_THREAD/) { print "process started: " $0; processes++ }
            else threads++
            next
        }
        name == "socket" {
            sockets++
            if (line !~ /^socket\(AF_UNIX,/) { print "socket: " $0; bad_sockets++ }
            next
        }
        name == "connect" {
            target = line
            if (match(target, /sun_path=@?"[^"]*"/)) target = substr(target, RSTART, RLENGTH)
            if (target in ok) connections[target]++
            else { print "connection: " $0; bad_sockets++ }
            next
        }
        name ~ /^(socketpair|bind|listen|accept|accept4)$/ { print "socket: " $0; bad_sockets++; next }
        name == "memfd_create" { memfds++; next }
        name == "shmget" { shms++; next }
        END {
            printf "files opened: %d\n", opens
            printf "files written (write operations): %d, write attempts that failed: %d\n", written, attempts
            printf "processes started: %d, threads: %d\n", processes, threads
            printf "sockets: %d, other socket use: %d\n", sockets, bad_sockets
            for (target in connections) printf "  connections to %s: %d\n", target, connections[target]
            printf "System V shared memory segments: %d, memory files: %d\n", shms, memfds
            exit (written + attempts + processes + bad_sockets > 0)
        }' >"$BB_TMP/verdict.$run" || { cat "$BB_TMP/verdict.$run"; fail "run $run wrote, started or connected (lines above)"; }
    cat "$BB_TMP/verdict.$run"
}

display_sockets() {
    echo "sun_path=\"/tmp/.X11-unix/X$BB_DISPLAY_NUMBER\""
    echo "sun_path=@\"/tmp/.X11-unix/X$BB_DISPLAY_NUMBER\""
}

# The bare X session first: no bus, and libdbus able to launch one.
step "bare X session, run 1: the whole setup"
traced_start "$1" bare1
wait_page prep 20
wait_page start 20
walk_customer
fill_customer "Иванов Пётр" "П. С." "ООО Ромашка"
walk_licence
walk_destination
walk_components
walk_progress
wait_page restart 40
press "$WIN" $RESTART_YES
wait_page finish
press "$WIN" $FINISH_OK
traced_end bare1
verdict bare1 $(display_sockets)

step "bare X session, run 2: Cancel on the start page, Да, OK"
traced_start "$1" bare2
wait_page prep 20
wait_page start 20
ask_abort start "$WIN" $BTN_CANCEL
answer_yes
press "$WIN" $ABORTED_OK
traced_end bare2
verdict bare2 $(display_sockets)
[ -e "$HOME/.dbus" ] && fail "a session bus was launched: $HOME/.dbus exists"

step "desktop session: the session bus"
dbus-run-session -- sh -c 'echo $$ >"$2"; echo "$DBUS_SESSION_BUS_ADDRESS" >"$1"; exec sleep 100000' \
    sh "$BB_TMP/bus.address" "$BB_TMP/bus.pid" >"$BB_TMP/bus.log" 2>&1 &
bus_written() {
    [ -s "$BB_TMP/bus.address" ] && [ -s "$BB_TMP/bus.pid" ]
}
wait_for 10 "the session bus did not start" bus_written
SESSION_PID=$(cat "$BB_TMP/bus.pid")
SESSION_BUS=$(cat "$BB_TMP/bus.address")

step "desktop session: accessibility on, as a screen reader turns it on"
# Starts the accessibility bus (the session bus activates its launcher).
user_env dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || fail "could not turn accessibility on"
A11Y_BUS=$(user_env dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
[ -n "$A11Y_BUS" ] || fail "the accessibility bus did not start"
echo "session bus: $SESSION_BUS"
echo "accessibility bus: $A11Y_BUS"

step "desktop session, run 3: the customer page read by a screen reader, then Cancel, Да, OK"
traced_start "$1" desktop
wait_page prep 20
wait_page start 20
walk_customer
customer=$WIN
user_env $PYTHON "$HERE/read_tree.py" "$APP_NAME" \
    "Вас приветствует Telvaro Brevix 2000. Шаг установки: Сведения о покупателе" 20 \
    >"$BB_TMP/tree" 2>&1 || { cat "$BB_TMP/tree"; fail "the screen reader could not read the customer page"; }
for name in "'Отмена'" "'Далее >>'" "'Имя пользователя'"; do
    grep -q "$name" "$BB_TMP/tree" || { cat "$BB_TMP/tree"; fail "the screen reader did not find $name"; }
done
tail -n 1 "$BB_TMP/tree"
ask_abort customer "$customer" $BTN_CANCEL
answer_yes
press "$WIN" $ABORTED_OK
traced_end desktop
verdict desktop $(display_sockets) $(socket_names "$SESSION_BUS") $(socket_names "$A11Y_BUS")
for bus in "$SESSION_BUS" "$A11Y_BUS"; do
    for target in $(socket_names "$bus"); do
        grep -qF "connections to $target" "$BB_TMP/verdict.desktop" ||
            fail "the program did not join the bus $bus: its accessibility is off"
    done
done
session_stop
echo "ok"
