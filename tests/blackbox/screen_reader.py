# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen reader's view of the program, through the accessibility bus.

Starts the program, records every event it sends from launch on, and goes
through the setup as a blind user does, by the keyboard and by the actions
that assistive technology offers, as far as changing a component's install
state. Exits non-zero with a message on the first thing that is wrong.

Usage: screen_reader.py <program> [seconds to leave the program running at the end]
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The walk helpers are imported from the source folder, which is left as it is.
sys.dont_write_bytecode = True
from walk import fail, on_failure, step

PROGRAM = sys.argv[1]
LINGER = float(sys.argv[2]) if len(sys.argv) > 2 else 0

START_PAGE = "Установка Telvaro Brevix 2000"
# A wizard page is known by its caption and the step the setup is at.
CUSTOMER_PAGE = "Вас приветствует Telvaro Brevix 2000. Шаг установки: Сведения о покупателе"
LICENCE_PAGE = "Лицензионное соглашение Telvaro Brevix 2000. Шаг установки: Лицензия и поддержка"
DESTINATION_PAGE = "Размещение Telvaro Brevix 2000. Шаг установки: Все готово к установке, Размещение"
COMPONENT_PAGE = "Telvaro Brevix 2000: выбор компонентов. Шаг установки: Все готово к установке, Выбор компонентов"
DISK_SPACE = "Недостаточно места на диске"
QUESTION = "Прерывание установки Telvaro Brevix 2000"
# Pages whose captions no other page shares, none of them shown before the
# start page.
LATER_PAGES = [CUSTOMER_PAGE, LICENCE_PAGE, DESTINATION_PAGE, COMPONENT_PAGE, DISK_SPACE, QUESTION,
               "Telvaro Brevix 2000: отмена установки", "Сообщение программы установки"]

on_failure(lambda: program, lambda: ["    " + str(event) for event in events[-25:]])


class Heard:
    def __init__(self, event):
        self.time = time.monotonic()
        self.type = event.type
        self.detail1 = event.detail1
        self.source = event.source
        self.name = safe(lambda: event.source.name, "")
        self.role = safe(lambda: event.source.getRoleName(), "")
        self.description = safe(lambda: event.source.description, "")
        self.data = event.any_data if isinstance(event.any_data, (str, int)) else ""
        self.window = window_of(event.source)
        self.window_name = safe(lambda: self.window.name, "") if self.window else ""

    def __str__(self):
        return '%s %s "%s" (%s) in "%s" %s' % (self.type, self.role, self.name, self.description,
                                                 self.window_name, self.data)


def safe(get, default):
    try:
        return get()
    except Exception:
        return default


def window_of(accessible):
    """The top-level window an object belongs to: the child of the application."""
    try:
        node = accessible
        for _ in range(30):
            parent = node.parent
            if parent is None:
                return None
            if parent.getRole() == pyatspi.ROLE_APPLICATION:
                return node
            node = parent
    except Exception:
        return None
    return None


events = []
activated = []  # the windows announced as shown, in order


def on_event(event):
    heard = Heard(event)
    events.append(heard)
    if heard.type.startswith("window:activate") and heard.window is not None:
        activated.append(heard.window)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(condition, seconds, what):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        if not context.iteration(False):
            time.sleep(0.01)
    fail("%s did not happen within %d s" % (what, seconds))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and safe(lambda: app.get_process_id(), -1) == program.pid:
            return app
    return None


def active_window(name):
    """The shown window of that name once it is the active one."""
    for heard in reversed(events):
        if heard.type.startswith("window:activate"):
            return heard.window if heard.window_name == name else None
    return None


def wait_window(name, seconds=10):
    return wait_for(lambda: active_window(name), seconds, 'the window "%s" coming up' % name)


def find(root, role, name, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if root.getRole() == role and root.name == name:
            return root
        for i in range(root.childCount):
            found = find(root.getChildAtIndex(i), role, name, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def control(window, role, name):
    found = find(window, role, name)
    if found is None:
        fail('"%s" has no %s "%s"' % (window.name, pyatspi.Role(role) if False else role, name))
    return found


def do_action(accessible, names):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            action.doAction(i)
            return
    fail('"%s" offers none of the actions %s' % (accessible.name, names))


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True)
    # A screen reader that speaks is given a listener's pace.
    pump(1.5 if LINGER else 0.3)


def focus_in(name):
    """Whether the last focus event is about the named control or a part of it."""
    for heard in reversed(events):
        if heard.type.startswith("focus:"):
            if heard.name == name:
                return True
            parent = safe(lambda: heard.source.parent, None)
            return safe(lambda: parent.name, "") == name
    return False


def heard_since(mark, condition):
    return [heard for heard in events[mark:] if condition(heard)]


for kind in ["object:state-changed", "object:property-change", "object:children-changed",
             "object:text-changed", "object:selection-changed", "object:active-descendant-changed",
             "object:value-changed", "window:activate", "window:deactivate", "window:create", "focus:"]:
    pyatspi.Registry.registerEventListener(on_event, kind)

step("launching the program")
environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
program = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

step("listening from launch to the start page")
wait_window("Kerbolt", 15)
start = wait_window(START_PAGE, 15)
pump(1.0)
shown = list(activated)
for heard in events:
    if heard.window is not None and heard.window not in shown:
        fail('an event names a window that is not shown: %s' % heard)
    for name in LATER_PAGES:
        if name in (heard.name, heard.window_name):
            fail('an event names the hidden page "%s": %s' % (name, heard))
app = application()
if app is None:
    fail("the program is not on the accessibility bus")
listed = [safe(lambda: app.getChildAtIndex(i).name, "?") for i in range(app.childCount)]
if listed != [START_PAGE]:
    fail("the application lists the windows %s, not only the start page" % listed)
focused = [heard for heard in events if heard.type.startswith("focus:")]
if not focused or focused[-1].window != start:
    fail("the focus is not in the start page")
print("   %d events, all of shown windows" % len(events))

step("customer page: Next by its action")
customer = wait_window(CUSTOMER_PAGE, 10)
do_action(control(customer, pyatspi.ROLE_PUSH_BUTTON, "Далее >>"), ["Press", "press"])
licence = wait_window(LICENCE_PAGE)

step("licence page: the accept choice toggled by its action enables Next")
accept = control(licence, pyatspi.ROLE_RADIO_BUTTON, "Я принимаю условия лицензионного соглашения")
next_button = control(licence, pyatspi.ROLE_PUSH_BUTTON, "Далее >>")
if next_button.getState().contains(pyatspi.STATE_SENSITIVE):
    fail("Next is enabled before a choice")
do_action(accept, ["Toggle", "toggle"])
wait_for(lambda: next_button.getState().contains(pyatspi.STATE_SENSITIVE), 5, "Next being enabled")
do_action(next_button, ["Press", "press"])
destination = wait_window(DESTINATION_PAGE)

step("destination page: no action reaches it behind the disk-space dialog")
do_action(control(destination, pyatspi.ROLE_PUSH_BUTTON, "Далее >>"), ["Press", "press"])
dialog = wait_window(DISK_SPACE)
do_action(control(destination, pyatspi.ROLE_PUSH_BUTTON, "Отмена"), ["Press", "press"])
pump(1.0)
if active_window(QUESTION) or find(app, pyatspi.ROLE_DIALOG, QUESTION):
    fail("Cancel of the page behind the dialog opened the abort question")
do_action(control(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"), ["Press", "press"])
wait_window(DESTINATION_PAGE)

step("destination page: volume C: by the keyboard, then Next")
# The folder field has the focus; the volume table is two tabs on.
key("Tab", "Tab")
wait_for(lambda: focus_in("Свободно на локальных жестких дисках"), 5, "the volume table getting the focus")
key("Up")
do_action(control(destination, pyatspi.ROLE_PUSH_BUTTON, "Далее >>"), ["Press", "press"])
components = wait_window(COMPONENT_PAGE)

step("component page: opening a branch is heard")
# The install button has the focus; the tree is last in the tab order.
key("shift+Tab")
wait_for(lambda: focus_in("Выбор компонентов"), 5, "the component tree getting the focus")
key("Home")
mark = len(events)
key("Right")
opened = wait_for(lambda: heard_since(mark, lambda h: h.type.startswith("focus:")
                                      and safe(lambda: h.source.getState().contains(pyatspi.STATE_EXPANDED),
                                               False)), 5,
                  "the opened root being read as the focused row")
wait_for(lambda: heard_since(mark, lambda h: h.type == "object:state-changed:expanded" and h.detail1 == 1
                             and h.source == opened[-1].source), 5,
         "the opened root's expanded state reaching the bus")
print("   heard:", opened[0])

step("component page: the install-state menu by the context-menu key")
for name in ["Down", "Right", "Down"]:
    key(name)
leaf = wait_for(lambda: [h.source for h in events if h.type.startswith("focus:") and h.role == "table cell"][-1:], 5,
                "a node having the focus")[0]
leaf_name = leaf.name
if not leaf.description.startswith("Запускать с моего компьютера"):
    fail('the node "%s" does not start as run from the computer: "%s"' % (leaf_name, leaf.description))
mark = len(events)
key("Menu")
wait_for(lambda: heard_since(mark, lambda h: h.role == "popup menu" and h.name == "Состояние установки"
                             and h.type.startswith("object:state-changed:showing")), 5,
         'the menu "Состояние установки" showing')
wait_for(lambda: heard_since(mark, lambda h: h.type.startswith("focus:") and h.role == "popup menu"
                             and h.name == "Состояние установки"), 5, "the menu being read by its name")
key("Down")
wait_for(lambda: heard_since(mark, lambda h: h.type.startswith("focus:") and h.role == "menu item"
                             and h.name == "Запускать с моего компьютера"), 5, "the first item being read")
for _ in range(5):
    key("Down")
wait_for(lambda: heard_since(mark, lambda h: h.type.startswith("focus:") and h.name == "Компонент недоступен"), 5,
         'the item "Компонент недоступен" being read')

step("component page: the choice changes the node and is announced")
mark = len(events)
key("Return")
announced = wait_for(lambda: heard_since(mark, lambda h: h.name == leaf_name and h.type.startswith("focus:")
                                         and h.description.startswith("Компонент недоступен")), 5,
                     "the focus coming back to the node in its new state")
print("   heard:", announced[0])
if not leaf.description.startswith("Компонент недоступен"):
    fail('the node reads "%s" after the choice' % leaf.description)

pump(LINGER)
program.kill()
program.wait()
print("ok")
