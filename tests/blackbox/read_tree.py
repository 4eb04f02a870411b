#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A screen reader's first look at a program: through the AT-SPI client
# library, find the application by name, wait for the window with the given
# title, and read the whole tree of accessible objects once (name, role,
# states and, for text, the text). Prints what it read; fails when the
# application or the window never shows up.
#
#   read_tree.py <application name> <window title> [seconds]

import sys
import time

import pyatspi


def find(application, title, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is None or app.name != application:
                continue
            for window in app:
                if window is not None and window.name == title:
                    return app
        time.sleep(0.2)
    return None


def read(node, depth, lines):
    role = node.getRoleName()
    states = ",".join(sorted(pyatspi.stateToString(s) for s in node.getState().getStates()))
    text = ""
    try:
        content = node.queryText()
        text = content.getText(0, min(content.characterCount, 80))
    except NotImplementedError:
        pass
    lines.append(f"{'  ' * depth}{role} {node.name!r} [{states}] {text!r}")
    for child in node:
        if child is not None:
            read(child, depth + 1, lines)


def main():
    application, title = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 20
    app = find(application, title, seconds)
    if app is None:
        sys.exit(f"no window {title!r} of {application!r} on the accessibility bus")
    lines = []
    read(app, 0, lines)
    print("\n".join(lines))
    print(f"objects read: {len(lines)}")


main()
