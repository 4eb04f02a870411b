# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The steps of a walk through the setup, and its end at the first fault.

Shared by the walks that drive the program from outside (orca_walk.py,
screen_reader.py): step() names what the walk does next; fail() says in which
step it went wrong and why, prints what the walk has recorded up to there,
ends the program under test and exits non-zero.
"""
import sys

_step = "starting"
_program = lambda: None
_trail = lambda: []


def step(name):
    global _step
    _step = name
    print("--", name, flush=True)


def on_failure(program, trail):
    """What fail() ends and prints: program() is the program under test, or
    None while there is none; trail() the lines that lead up to the fault."""
    global _program, _trail
    _program, _trail = program, trail


def fail(message):
    print('FAIL in step "%s": %s' % (_step, message), file=sys.stderr, flush=True)
    for line in _trail():
        print(line, file=sys.stderr)
    running = _program()
    if running is not None and running.poll() is None:
        running.kill()
    sys.exit(1)
