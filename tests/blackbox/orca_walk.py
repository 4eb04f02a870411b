# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca says while a blind user goes through the setup by the keyboard.

Runs the program under the Orca that tests/blackbox/orca.sh started: from
launch to the finish window (setup), or through the abort question to the
abort message (abort). After each key it waits until Orca is quiet and checks
what was spoken since: each text the window shows, once and in order, and
nothing from a window that is not shown. Exits non-zero with the transcript
on the first thing that is wrong.

Usage: orca_walk.py <program> <Orca's speech log> setup|abort
"""
import os
import re
import subprocess
import sys
import time

# The walk helpers are imported from the source folder, which is left as it is.
sys.dont_write_bytecode = True
from walk import fail, on_failure, step

PROGRAM = sys.argv[1]
SPEECH = sys.argv[2]
WALK = sys.argv[3]
EXPLORE = os.environ.get("BB_ORCA_EXPLORE") == "1"

# How long Orca must stay silent before what it said counts as complete,
# and how long a key may take to be spoken at most.
QUIET = 1.2
LONGEST = 8.0

program = None
spoken = []     # every utterance so far, in order
log_offset = 0


on_failure(lambda: program, lambda: ["   spoken last:"] + ["      " + str(line) for line in spoken[-30:]])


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


def listen(mark, expect=(), longest=LONGEST):
    """Listens until Orca has said each text of expect, in that order, since
    the utterance at mark (with none expected, anything or nothing for a
    while) and has been quiet since; what it said meanwhile."""
    start = last = time.monotonic()
    while True:
        now = time.monotonic()
        if read_speech():
            last = now
        heard = heard_text(spoken[mark:])
        complete = in_order(heard, expect) and (expect or len(spoken) > mark or now - start >= QUIET * 2)
        if (complete and now - last >= QUIET) or now - start > longest:
            return heard
        time.sleep(0.05)


def settle():
    """Waits until Orca has been quiet for a while."""
    listen(len(spoken))


def xdo(*args):
    subprocess.run(["xdotool"] + list(args), check=True)


def heard_text(lines):
    return " | ".join(lines)


def key(keys, expect=(), absent=(), once=(), longest=LONGEST):
    """Presses the keys and listens until Orca has said each text of expect,
    in that order, and is quiet; then checks that each of once was said
    exactly once and none of absent at all."""
    read_speech()
    mark = len(spoken)
    xdo("key", "--delay", "80", *keys.split())
    heard = listen(mark, expect, longest)
    print("   %s -> %s" % (keys, heard), flush=True)
    if not EXPLORE:
        check(heard, expect, absent, once, "after %s" % keys)
    return heard


def in_order(text, phrases):
    at = 0
    for phrase in phrases:
        found = text.find(phrase, at)
        if found < 0:
            return False
        at = found + len(phrase)
    return True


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
            settle()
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


# The windows as Orca names them: a wizard page by its caption and the step
# the setup is at.
PREPARATION = "Kerbolt"
START = "Установка Telvaro Brevix 2000"
CUSTOMER = "Вас приветствует Telvaro Brevix 2000. Шаг установки: Сведения о покупателе"
LICENCE = "Лицензионное соглашение Telvaro Brevix 2000. Шаг установки: Лицензия и поддержка"
DESTINATION = "Размещение Telvaro Brevix 2000. Шаг установки: Все готово к установке, Размещение"
COMPONENTS = ("Telvaro Brevix 2000: выбор компонентов. "
              "Шаг установки: Все готово к установке, Выбор компонентов")
DISK_SPACE = "Недостаточно места на диске"
PROGRESS = "Установка Telvaro Brevix 2000"
REBOOT = "Сообщение программы установки"
FINISH = "Установка Telvaro Brevix 2000"
QUESTION = "Прерывание установки Telvaro Brevix 2000"
ABORTED = "Telvaro Brevix 2000: отмена установки"
WINDOWS = [PREPARATION, START, CUSTOMER, LICENCE, DESTINATION, COMPONENTS, DISK_SPACE, PROGRESS, REBOOT,
           QUESTION, ABORTED]


def others(*shown):
    """A window read out is its caption and its role: none but those shown."""
    return [name + " dialog" for name in WINDOWS if name not in shown]


def percentages(text):
    return [int(number) for number in re.findall(r"(\d+) (?:percent|%)", text)]


def walk_setup():
    """From launch to the finish window."""
    step("launch to the customer page")
    launch()
    heard = heard_text(wait_spoken(CUSTOMER + " dialog", 20))
    print("   ", heard)
    check(heard, [PREPARATION + " dialog Идет подготовка к установке...", "Отмена push button",
                  START + " dialog Мастер поможет установить", "Отмена push button",
                  CUSTOMER + " dialog Укажите сведения о себе:", "Имя пользователя text"],
          others(PREPARATION, START, CUSTOMER), ["Шаг установки"], "from launch")

    step("customer page")
    # Orca's title command says the window's name, and with it the step.
    key("Insert+KP_Enter", [CUSTOMER], others(CUSTOMER), ["Шаг установки"])
    key("Tab", ["Инициалы text"], others(CUSTOMER) + ["Шаг установки"])
    key("Tab", ["Организация text"], others(CUSTOMER))
    xdo("type", "--delay", "60", "Vektor")
    settle()
    key("Return", [LICENCE + " dialog Telvaro Brevix 2000: лицензия и поддержка",
                   "Лицензионное соглашение read only text"], others(LICENCE), ["Шаг установки"])
    key("Insert+KP_Enter", [LICENCE], others(LICENCE), ["Шаг установки"])

    step("licence page: the summary rows in flat review")
    # Orca's review of the window line by line, upwards from the licence text.
    heard = key("KP_Subtract", ["Entering flat review"], others())
    for _ in range(3):
        heard += " | " + key("KP_7", [], others())
    check(heard, ["Организация", "Vektor", "Инициалы", "Имя"], [], [], "reviewing the summary")
    key("KP_Subtract", ["Leaving flat review"], others())

    step("licence page")
    key("Tab", ["Я принимаю условия лицензионного соглашения"], others(LICENCE) + ["Шаг установки"])
    key("space", ["selected"], others(LICENCE))
    key("Return", [DESTINATION + " dialog", "Установить Brevix 2000 в папку text"], others(DESTINATION),
        ["Шаг установки"])
    key("Insert+KP_Enter", [DESTINATION], others(DESTINATION), ["Шаг установки"])

    step("destination page: the disk-space dialog")
    columns = ["Емкость: ", "Доступно: ", "Нужно: ", "Разница: "]
    key("Return", [DISK_SPACE + " dialog На выделенных томах недостаточно места", "Тома tree",
                   "Том: C:", "Емкость: 12 Гбайт", "Доступно: 1234 Мбайт", "Нужно: 241 Мбайт", "Разница: 993 Мбайт"],
        others(DISK_SPACE), columns)
    key("Return", [DESTINATION + " dialog"], others(DESTINATION))

    step("destination page: the volumes")
    key("Tab", ["Обзор... push button"], others(DESTINATION) + ["Шаг установки"])
    key("Tab", ["Свободно на локальных жестких дисках tree", "Том: D:", "Емкость: 512 Мбайт", "Доступно: 0 Мбайт",
                "Нужно: 241 Мбайт", "Разница: -241 Мбайт"], others(DESTINATION), columns)
    key("Up", ["Том: C:", "Емкость: 12 Гбайт", "Доступно: 1234 Мбайт", "Нужно: 241 Мбайт", "Разница: 993 Мбайт"],
        others(DESTINATION), columns)
    key("Return", [COMPONENTS + " dialog Размер: выбрано 241 Мбайт, свободно на диске 1235 Мбайт.",
                   "Установить push button"], others(COMPONENTS), ["Шаг установки"])
    key("Insert+KP_Enter", [COMPONENTS], others(COMPONENTS), ["Шаг установки"])

    step("component page: branches open and close")
    # The branch state is Orca's word, from the row's state, and only that.
    twice = ["свёрнут", "развёрнут"]
    key("shift+Tab", ["Выбор компонентов tree", "Telvaro Brevix 2000 collapsed",
                      "Запускать с моего компьютера, уровень 1. Пакет офисных приложений Telvaro Brevix 2000"],
        others(COMPONENTS) + twice, ["collapsed"])
    key("Right", ["expanded"], others(COMPONENTS) + twice + ["collapsed"], ["expanded"])
    key("Left", ["collapsed"], others(COMPONENTS) + twice + ["expanded"], ["collapsed"])
    key("Right", ["expanded"], others(COMPONENTS) + twice + ["collapsed"], ["expanded"])
    # The main keyboard's + and - as well; the keypad's are Orca's own.
    key("minus", ["collapsed"], others(COMPONENTS) + twice + ["expanded"], ["collapsed"])
    key("plus", ["expanded"], others(COMPONENTS) + twice + ["collapsed"], ["expanded"])

    step("component page: each component's description on moving")
    key("Down", ["Brevix Текст collapsed", "Запускать с моего компьютера, уровень 2. Текстовый редактор"],
        others(COMPONENTS) + twice)
    key("Down", ["Brevix Таблицы collapsed", "Программа электронных таблиц"], others(COMPONENTS) + twice)
    key("Right", ["expanded"], others(COMPONENTS) + twice, ["expanded"])
    key("Down", ["Справка по Brevix Таблицы", "Запускать с моего компьютера, уровень 3. Справочная система"],
        others(COMPONENTS) + twice)
    # Where Am I names the row and its place, and no column of the hidden header.
    key("KP_Enter", ["Справка по Brevix Таблицы", "row 4 of 14"], others(COMPONENTS) + ["| 1."])

    step("component page: the install-state menu")
    back = others() + ["Шаг установки"]
    key("Menu", ["Состояние установки popup menu"], others())
    key("Escape", ["Справка по Brevix Таблицы"], back)
    key("Menu", ["Состояние установки popup menu"], others())
    for item in ["Запускать с моего компьютера", "Запускать всё с моего компьютера", "Запускать с компакт-диска",
                 "Запускать всё с компакт-диска", "Устанавливать при первом вызове", "Компонент недоступен"]:
        key("Down", [item], others())
    key("Return", ["Справка по Brevix Таблицы", "Компонент недоступен, уровень 3. Справочная система"], back)
    key("Left", ["Brevix Таблицы expanded"], others(COMPONENTS) + twice)

    step("progress window")
    key("Tab", ["Установить push button"], others(COMPONENTS))
    heard = key("Return", [PROGRESS + " dialog Идет настройка конфигурации Telvaro Brevix 2000. "
                           "Проверка сценария установки...", "Отмена push button"], others(PROGRESS), longest=3)
    heard = heard + " | " + heard_text(wait_spoken(REBOOT + " dialog", 30))
    print("   ", heard)
    status = "notification Установка Telvaro Brevix 2000..."
    check(heard, ["25 %", "50 %", "75 %", status, "25 %", "50 %", "75 %",
                  REBOOT + " dialog Прежде чем продолжить установку", "Да push button"],
          others(PROGRESS, REBOOT), [status, "Проверка сценария установки..."], "during the installation")
    first, second = heard.split(status)
    for part, name in [(first, "first"), (second, "second")]:
        values = percentages(part)
        if values != sorted(set(values)):
            fail("the progress of the %s pass does not rise: %s" % (name, values))

    step("restart question and finish window")
    key("Return", [FINISH + " dialog Профессиональный выпуск Telvaro Brevix 2000: работа программы установки "
                   "успешно завершена.", "OK push button"], others(FINISH))
    xdo("key", "Return")
    program_end()


def walk_abort():
    """Through the abort question to the abort message."""
    step("abort path: launch to the customer page")
    launch()
    wait_spoken(CUSTOMER + " dialog", 20)
    settle()

    step("abort path: the close keystroke asks")
    key("alt+F4", [QUESTION + " dialog Вы действительно хотите прервать установку Brevix?", "Нет push button"],
        others(QUESTION))
    key("Tab", ["Да push button"], others(QUESTION))
    key("Return", [ABORTED + " dialog Установка Brevix отменена. Чтобы завершить установку позднее, программу "
                   "установки надо будет запустить еще раз.", "OK push button"], others(ABORTED))
    xdo("key", "Return")
    program_end()


{"setup": walk_setup, "abort": walk_abort}[WALK]()
print("ok")
