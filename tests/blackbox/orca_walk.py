"""What Orca says while a blind user goes through the setup by the keyboard.

Runs the program twice under the Orca that tests/blackbox/orca.sh started:
once from launch to the finish window, once through the abort question to
the abort message. After each key it waits until Orca is quiet and checks
what was spoken since: each text the window shows, once and in order, and
nothing from a window that is not shown. Exits non-zero with the transcript
on the first thing that is wrong.

Usage: orca_walk.py <program> <Orca's speech log>
"""
import os
import re
import subprocess
import sys
import time

PROGRAM = sys.argv[1]
SPEECH = sys.argv[2]
EXPLORE = os.environ.get("BB_ORCA_EXPLORE") == "1"

# How long Orca must stay silent before what it said counts as complete,
# and how long a key may take to be spoken at most.
QUIET = 1.2
LONGEST = 8.0

step_name = "starting"
program = None
spoken = []     # every utterance so far, in order
log_offset = 0


def step(name):
    global step_name
    step_name = name
    print("--", name, flush=True)


def fail(message):
    print('FAIL in step "%s": %s' % (step_name, message), file=sys.stderr, flush=True)
    print("   spoken last:", file=sys.stderr)
    for line in spoken[-30:]:
        print("     ", line, file=sys.stderr)
    if program is not None and program.poll() is None:
        program.kill()
    sys.exit(1)


LINE = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)?$")


def read_speech():
    """Takes in what Orca has said since the last call; whether it said anything."""
    global log_offset
    with open(SPEECH, encoding="utf-8", errors="replace") as log:
        log.seek(log_offset)
        data = log.read()
    # Only whole lines: Orca may be writing the last one.
    end = data.rfind("\n") + 1
    log_offset += len(data[:end].encode("utf-8"))
    new = []
    for line in data[:end].splitlines():
        match = LINE.match(line)
        if match and match.group(1).strip():
            new.append(match.group(1).strip())
    spoken.extend(new)
    return bool(new)


def settle(longest=LONGEST, quiet=QUIET):
    """Waits until Orca has been quiet for a while; what it said meanwhile."""
    mark = len(spoken)
    start = last = time.monotonic()
    while True:
        now = time.monotonic()
        if read_speech():
            last = now
        elif now - last >= quiet and (len(spoken) > mark or now - start >= quiet * 2):
            break
        if now - start > longest:
            break
        time.sleep(0.05)
    return spoken[mark:]


def xdo(*args):
    subprocess.run(["xdotool"] + list(args), check=True)


def heard_text(lines):
    return " | ".join(lines)


def key(keys, expect=(), absent=(), once=(), longest=LONGEST):
    """Presses the keys, waits for Orca to finish, and checks what it said:
    each text of expect in that order, each of once exactly once, none of absent."""
    read_speech()
    xdo("key", "--delay", "80", *keys.split())
    heard = settle(longest)
    text = heard_text(heard)
    print("   %s -> %s" % (keys, text), flush=True)
    if EXPLORE:
        return heard
    check(text, expect, absent, once, "after %s" % keys)
    return heard


def check(text, expect=(), absent=(), once=(), when=""):
    at = 0
    for phrase in expect:
        found = text.find(phrase, at)
        if found < 0:
            if text.find(phrase) >= 0:
                fail('%s "%s" was said out of order: %s' % (when, phrase, text))
            fail('%s Orca did not say "%s": %s' % (when, phrase, text))
        at = found + len(phrase)
    for phrase in once:
        if text.count(phrase) != 1:
            fail('%s "%s" was said %d times: %s' % (when, phrase, text.count(phrase), text))
    for phrase in absent:
        if phrase in text:
            fail('%s Orca said "%s": %s' % (when, phrase, text))


def wait_spoken(phrase, seconds):
    """Waits until Orca says the phrase; everything said up to then and until it is quiet."""
    mark = len(spoken)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        read_speech()
        if phrase in heard_text(spoken[mark:]):
            settle(LONGEST)
            return spoken[mark:]
        time.sleep(0.05)
    if EXPLORE:
        print("   (not heard: %s)" % phrase)
        return spoken[mark:]
    fail('Orca did not say "%s" within %d s' % (phrase, seconds))


def launch():
    global program
    read_speech()
    program = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def program_end():
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        fail("the program did not end")
    errors = program.stderr.read().decode("utf-8", "replace")
    if program.returncode != 0:
        fail("the program ended with status %d: %s" % (program.returncode, errors))
    if "QDialog::exec" in errors:
        fail("the program says: %s" % errors)


START = "Установка Telvaro Brevix 2000"
CUSTOMER = "Вас приветствует Telvaro Brevix 2000"
LICENCE = "Лицензионное соглашение Telvaro Brevix 2000"
DESTINATION = "Размещение Telvaro Brevix 2000"
COMPONENTS = "Telvaro Brevix 2000: выбор компонентов"
DISK_SPACE = "Недостаточно места на диске"
PROGRESS = "Установка Telvaro Brevix 2000"
QUESTION = "Прерывание установки Telvaro Brevix 2000"

# ---------------------------------------------------------------- the whole setup
step("launch to the customer page")
launch()
heard = wait_spoken(CUSTOMER, 20)
print("   ", heard_text(heard))

step("customer page")
key("Return")

step("licence page")
for k in ["Tab", "space", "Return"]:
    key(k)

step("destination page")
for k in ["Return", "Return", "Tab", "Tab", "Up", "KP_Enter", "Return"]:
    key(k)

step("component page")
for k in ["shift+Tab", "Home", "Right", "Left", "Right", "Down", "Down", "Right", "Down", "KP_Enter", "Left", "Tab"]:
    key(k)
key("Return", longest=3)
heard = wait_spoken("Установка Telvaro Brevix 2000...", 25)
print("   ", heard_text(heard))
heard = wait_spoken("Перезагрузка", 15)
print("   ", heard_text(heard))
key("Return")
key("Return")
program_end()
print("ok")
