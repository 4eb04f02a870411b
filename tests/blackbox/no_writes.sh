#!/bin/sh
# The program writes nothing and talks to nothing but the X server: a whole
# run under strace, from the preparation window to the finish window's OK,
# must open no file for writing, create, rename or remove none, change no
# file's attributes, and open no socket other than the display connection.
. "$(dirname "$0")/lib.sh"

command -v strace >/dev/null || { echo "strace is not installed" >&2; exit 1; }
command -v fc-cache >/dev/null || { echo "fc-cache is not installed" >&2; exit 1; }

step "starting the desktop"
desktop_start

step "preparing the program's environment"
# What follows keeps the toolkit, not the program, from writing: a write it
# still makes fails the test like one of ours would.
#
# Fontconfig writes a cache for every font folder whose cache is missing or
# stale. A private configuration (the system's font folders and rules, our
# own cache folder) whose caches are built here, before the run, leaves it
# nothing to write however the system's own caches stand.
mkdir -p "$BB_TMP/fontconfig"
cat >"$BB_TMP/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$BB_TMP/fontconfig</cachedir>
</fontconfig>
EOF
export FONTCONFIG_FILE="$BB_TMP/fonts.conf"
fc-cache >/dev/null 2>&1 || fail "could not build the font caches"
# The harness already gives a private HOME and XDG folders, among them the
# runtime folder the toolkit checks (it would create /tmp/runtime-<user>
# otherwise), and no session bus (libdbus would launch one).
# No OpenGL: the widgets need none, and Mesa keeps a shader cache.
export QT_XCB_GL_INTEGRATION=none MESA_SHADER_CACHE_DISABLE=true
# No session manager: the toolkit would open an ICE connection to it.
unset SESSION_MANAGER
# The MIT-SHM images of the toolkit's xcb backing store are System V shared
# memory (shmget), not files, so they stay on; the trace counts them.

trace=$BB_TMP/trace

# traced_start <binary> <run>: the program under strace, one trace file a
# process or thread; sets BB_APP to the program's own process.
traced_start() {
    mkdir -p "$trace/$2"
    QT_QPA_PLATFORM=xcb strace -ff -qq -o "$trace/$2/t" \
        -e trace=%file,socket,socketpair,connect,bind,listen,accept,accept4,memfd_create,shmget \
        "$1" >"$BB_TMP/app.log" 2>&1 &
    BB_CHILD=$!
    i=0
    until BB_APP=$(grep -l "^execve(\"$1\"" "$trace/$2"/t.* 2>/dev/null | head -n1 | sed 's/.*\.//') && [ -n "$BB_APP" ]; do
        i=$((i + 1)); [ $i -gt 200 ] && fail "the program did not start under strace"
        sleep 0.05
    done
}

step "run 1: the whole setup under strace"
traced_start "$1" run1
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
wait_program_end 20

step "run 2: Cancel on the start page, Да, OK, under strace"
traced_start "$1" run2
wait_page prep 20
wait_page start 20
ask_abort start "$WIN" $BTN_CANCEL
answer_yes
press "$WIN" $ABORTED_OK
wait_program_end 20

step "reading the traces"
display_socket="/tmp/.X11-unix/X$BB_DISPLAY_NUMBER"
for file in "$trace"/*/t.*; do
    pid=${file##*.}
    sed "s/^/$pid /" "$file"
done | awk -v display="$display_socket" '
    function report(kind) { print kind ": " $0; if ($0 ~ / = -1 /) attempts++; else written++ }
    {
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
    name == "socket" {
        sockets++
        if (line !~ /^socket\(AF_UNIX,/) { print "socket: " $0; bad_sockets++ }
        next
    }
    name == "connect" {
        if (index(line, "sun_path=\"" display "\"") || index(line, "sun_path=@\"" display "\"")) displays++
        else { print "connection: " $0; bad_sockets++ }
        next
    }
    name ~ /^(socketpair|bind|listen|accept|accept4)$/ { print "socket: " $0; bad_sockets++; next }
    name == "memfd_create" { memfds++; next }
    name == "shmget" { shms++; next }
    END {
        printf "files opened: %d\n", opens
        printf "files written (write operations): %d, write attempts that failed: %d\n", written, attempts
        printf "sockets: %d, display connections: %d, other socket use: %d\n", sockets, displays, bad_sockets
        printf "System V shared memory segments: %d, memory files: %d\n", shms, memfds
        exit (written + attempts + bad_sockets > 0)
    }' >"$BB_TMP/verdict" || { cat "$BB_TMP/verdict"; fail "the program wrote or connected (lines above)"; }
cat "$BB_TMP/verdict"
echo "ok"
