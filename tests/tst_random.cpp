// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/flow/FlowRules.h"
#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "pages/UInstall1.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/Uinstall3.h"
#include "pages/Uprepear1.h"
#include "widgets/TListView.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// Long runs of random mouse and keyboard input, delivered as the window
// system delivers it (modal pages and popups take what is theirs), with the
// rules of every state checked after each event. A run that ends the program
// starts again with a fresh page set.

namespace {

// Stops the process with the seed and the event if an event never returns:
// a hung event cannot fail the test from the thread it hangs.
class Watchdog final {
public:
    Watchdog()
        : m_thread([this] { watch(); })
    {}

    // The flag is set under the lock so that the watcher cannot miss the wake-up between testing
    // it and starting to wait. The lock must be released before the join, since the watcher needs
    // it to leave its wait, and the join is required because destroying a running std::thread
    // terminates the program.
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    // Called at each tick of the input chain, before the next event goes out. If that event hangs,
    // the text still names it, because no later beat replaces it.
    void beat(const QString& doing)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_doing = doing.toStdString();
        m_last = std::chrono::steady_clock::now();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_last = std::chrono::steady_clock::now();
        while (!m_stop) {
            // The wait releases the mutex, so beat() is held up only for the short checks. An
            // early or spurious wake-up does no harm, as both conditions are tested again. With a
            // look every half second, a hang is reported after roughly 60 to 60.5 s.
            m_wake.wait_for(lock, std::chrono::milliseconds(500));
            if (!m_stop && std::chrono::steady_clock::now() - m_last > std::chrono::seconds(60)) {
                std::fprintf(stderr, "FAIL!  : no event returned for 60 s: %s\n", m_doing.c_str());
                std::fflush(stderr);
                // This ends the whole process, including the rows still to come. The flush comes
                // first because abort() need not write out buffered text.
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_doing;
    std::chrono::steady_clock::time_point m_last;
    bool m_stop = false;
    // Declared last because members are built in order and the thread starts at once: the mutex,
    // the condition and the stop flag must exist before watch() uses them.
    std::thread m_thread;
};

// One thing the window system delivers.
struct Input {
    enum Type { Press, Release, Move, KeyPress, KeyRelease, CloseRequest };
    Type type = Move;
    // Turns null when the window is destroyed between planning and delivery, as happens when an
    // earlier event of the same click closes it.
    QPointer<QWidget> window; // mouse events: the window under the mouse
    QPoint pos;
    Qt::MouseButton button = Qt::NoButton;
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers;
    // Simulated time: deliver() adds it to the event timestamp and nothing waits for it.
    int delayMs = 16; // since the previous input, for double-click detection

    static Input mouse(Type type, QWidget* window, QPoint pos, Qt::MouseButton button = Qt::NoButton,
                       int delayMs = 16)
    {
        Input input;
        input.type = type;
        input.window = window;
        input.pos = pos;
        input.button = button;
        input.delayMs = delayMs;
        return input;
    }

    QString describe() const;
};

// Must be called before the input is delivered, since the event may destroy the window it names.
// Alt with a small д gives "key press Alt+д (0x414)", and F2, which has no text, gives "key press
// - (0x1000031)".
QString Input::describe() const
{
    const QString where = window ? window->objectName() : QStringLiteral("?");
    QString mods;
    if (modifiers & Qt::ControlModifier)
        mods += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier)
        mods += QStringLiteral("Alt+");
    if (modifiers & Qt::ShiftModifier)
        mods += QStringLiteral("Shift+");
    switch (type) {
    case Press:
    case Release:
        return QStringLiteral("%1 %2 at %3,%4 in %5")
            .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"),
                 type == Press ? QStringLiteral("press") : QStringLiteral("release"))
            .arg(pos.x())
            .arg(pos.y())
            .arg(where);
    case Move:
        return QStringLiteral("move to %1,%2 in %3").arg(pos.x()).arg(pos.y()).arg(where);
    case KeyPress:
    case KeyRelease:
        return QStringLiteral("key %1 %2%3 (0x%4)")
            .arg(type == KeyPress ? QStringLiteral("press") : QStringLiteral("release"), mods,
                 text.isEmpty() ? QStringLiteral("-") : text)
            .arg(key, 0, 16);
    case CloseRequest:
        return QStringLiteral("close request");
    }
    return {};
}

// The mnemonics of the pages, so that Alt+letter often does something.
const QString mnemonics = QStringLiteral("ДдНнСсАаБбТтЯяЮю");
const QString cyrillic = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");

// Where each run begins: at the start, or led by the shortest way to a
// later page so that the input gets to play there too.
enum class Start { Beginning, Licence, Components };

// The steps build on each other, so each start takes the whole way of the one before it and goes
// on. The licence start stops before the radio button is clicked, which leaves accepting to the
// random input.
void leadTo(PageRegistry& pages, Start start)
{
    if (start == Start::Beginning)
        return;
    pages.fmPrepear1()->Timer1Timer();
    pages.fmInstall1()->Timer1Timer();
    pages.fmInstall2()->btnNext->click();
    if (start == Start::Licence)
        return;
    pages.fmInstall3()->RadioButton1->click();
    pages.fmInstall3()->btnNext->click();
    TfmInstall4* destination = pages.fmInstall4();
    destination->ListView1->setCurrentItem(destination->ListView1->topLevelItem(0));
    destination->btnNext->click();
}

// Plays random input on page sets, one event from each of a chain of
// single-shot timers: a fresh timer fires in whatever loop runs, so the input
// keeps coming while a modal page or a menu runs its own. (Timers of no
// interval would starve the page timers.)
class Monkey final : public QObject {
public:
    Monkey(quint32 seed, int events, Start start)
        : m_random(seed)
        , m_seed(seed)
        , m_events(events)
        , m_start(start)
    {}

    // Empty when every event kept every rule.
    QString run();

    int eventsRun() const { return m_eventsRun; }
    int runsEnded() const { return m_runsEnded; }
    qint64 longestStepMs() const { return m_longestStepMs; }
    const QSet<QString>& pagesShown() const { return m_pagesShown; }

private:
    void schedule()
    {
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { tick(); });
    }
    void tick();
    void startPageSet();
    void fail(const QString& why);
    bool unwound();

    QWidget* inputWindow() const;
    QPoint randomPoint(QWidget* window);
    void plan();
    void planClick(Qt::MouseButton button, int clicks);
    void planKey();
    void deliver(const Input& input);

    // The seed fixes the numbers drawn, but the page timers run by the clock, so a repeated seed
    // can still meet a different window at the same event.
    QRandomGenerator m_random;
    const quint32 m_seed;
    const int m_events;
    const Start m_start;
    std::unique_ptr<PageRegistry> m_pages;
    std::unique_ptr<FlowRules> m_rules;
    std::unique_ptr<LoopTracker> m_loops;
    std::deque<Input> m_planned;
    // The loop level of each delivery that has not returned yet, innermost last. It holds more
    // than one entry when an event opens a modal page and further input is delivered inside that
    // page's loop.
    std::vector<int> m_actingLevels;
    QEventLoop m_loop;
    QElapsedTimer m_stepClock;
    QElapsedTimer m_unsettled;
    Watchdog m_watchdog;
    int m_baseLevel = 0;
    int m_eventsRun = 0;
    int m_runsEnded = 0;
    qint64 m_longestStepMs = 0;
    ulong m_timestamp = 0;
    QString m_lastInput;
    QString m_failure;
    bool m_finishing = false;
    QSet<QString> m_pagesShown;
};

QString Monkey::run()
{
    startPageSet();
    // The run's own loop has not started yet, hence the added one: ticks that run directly in
    // m_loop see exactly this level.
    m_baseLevel = QThread::currentThread()->loopLevel() + 1;
    m_loops = std::make_unique<LoopTracker>(m_baseLevel);
    m_stepClock.start();
    schedule();
    m_loop.exec();
    // The rules were built on the page set, so they go before it.
    m_loops.reset();
    m_rules.reset();
    m_pages.reset();
    return m_failure;
}

void Monkey::startPageSet()
{
    // The old set is destroyed before the new one is built, so windows of two sets never mix. The
    // planned inputs go too, since they were aimed at windows of the old set.
    m_rules.reset();
    m_pages.reset();
    m_planned.clear();
    m_pages = std::make_unique<PageRegistry>();
    // Short timers, so that the timed screens and the progress move on.
    setTimerIntervals(*m_pages, 5, 1);
    m_rules = std::make_unique<FlowRules>(*m_pages);
    m_pages->fmPrepear1()->Show();
    leadTo(*m_pages, m_start);
}

// Keeps the first failure, because what breaks while the run winds down is likely to be a
// consequence. The run does not stop here: the following ticks unwind the open loops and then
// quit.
void Monkey::fail(const QString& why)
{
    if (m_failure.isEmpty())
        m_failure =
            QStringLiteral("seed %1, event %2 (%3): %4").arg(m_seed).arg(m_eventsRun).arg(m_lastInput, why);
    m_finishing = true;
}

// Puts away menus and modal pages until only the run's own loop is left.
bool Monkey::unwound()
{
    // Closes one thing per call, the popup first since it may belong to the modal page below it.
    // The nested loop can only return after this tick has ended, so the caller schedules another
    // tick and asks again.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return false;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->hide();
        return false;
    }
    // The windows can be gone while their loops are still on the stack, so the level decides, not
    // the absence of windows.
    return QThread::currentThread()->loopLevel() <= m_baseLevel;
}

// The order of the checks matters. Timing and the watchdog come first so that every tick counts as
// a sign of life. The rules are read only once the loops have settled, and the last event is
// checked before a finished program is replaced or the run ends. Every path except the final quit
// schedules exactly one further tick, which keeps the chain alive without doubling it.
void Monkey::tick()
{
    // Ticks in a nested loop restart this clock as well, so the time a modal page stays open is
    // not charged to the event that opened it.
    const qint64 step = m_stepClock.restart();
    m_longestStepMs = qMax(m_longestStepMs, step);
    if (m_eventsRun > 0 && step > 1000 && !m_finishing)
        fail(QStringLiteral("the event took %1 ms").arg(step));
    m_watchdog.beat(QStringLiteral("seed %1, event %2: %3").arg(m_seed).arg(m_eventsRun).arg(m_lastInput));

    if (m_finishing) {
        if (unwound())
            m_loop.quit();
        else
            schedule();
        return;
    }
    // An event still being delivered, or a loop on its way out: wait.
    const int level = QThread::currentThread()->loopLevel();
    // Suppose a click delivered at level 1 opens a modal page that runs at level 2. A tick there
    // sees 2 above 1 and may act. A tick at level 1 while that delivery is unfinished would put a
    // second event inside the first, so it waits.
    if ((!m_actingLevels.empty() && level <= m_actingLevels.back()) || !m_loops->settled()) {
        // The clock doubles as a flag: it is invalid while all is settled, starts at the first
        // wait and is invalidated as soon as a tick gets through. Only an unbroken wait of more
        // than 5 s fails.
        if (m_unsettled.isValid() && m_unsettled.elapsed() > 5000)
            fail(QStringLiteral("the event loops have not settled for 5 s"));
        else if (!m_unsettled.isValid())
            m_unsettled.start();
        schedule();
        return;
    }
    m_unsettled.invalidate();
    if (m_eventsRun > 0) {
        const QString broken = m_rules->brokenRule();
        if (!broken.isEmpty()) {
            fail(broken);
            schedule();
            return;
        }
    }
    for (const QString& page : visiblePages(*m_pages))
        m_pagesShown.insert(page);

    // The page set may be replaced only after unwinding, since deliveries still on the stack are
    // running code of its pages. The event count carries on across sets, so a run that ends early
    // does not shorten the test.
    if (m_pages->isTerminated()) {
        if (unwound()) {
            ++m_runsEnded;
            startPageSet();
        }
        schedule();
        return;
    }
    if (m_eventsRun >= m_events) {
        m_finishing = true;
        schedule();
        return;
    }

    if (m_planned.empty())
        plan();
    // A copy, taken out of the queue before delivery: ticks nested in deliver() pop, refill or
    // clear the queue while this input is still in use.
    const Input input = m_planned.front();
    m_planned.pop_front();
    m_rules->beforeStep();
    ++m_eventsRun;
    m_lastInput = input.describe();
    // Scheduled before the delivery. If the event opens a modal page, deliver() does not return
    // until that page closes, and only input from this next tick can close it.
    schedule();
    m_actingLevels.push_back(level);
    deliver(input);
    m_actingLevels.pop_back();
}

// An open popup takes all input in a real session, so it comes before any page. The result may be
// null, and the callers check for it.
QWidget* Monkey::inputWindow() const
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return inputPage(*m_pages);
}

QPoint Monkey::randomPoint(QWidget* window)
{
    // Half of the points fall on some control, so that the run gets on.
    QList<QWidget*> controls;
    if (m_random.bounded(2) == 0) {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible() && child->width() > 0 && child->height() > 0)
                controls.append(child);
        }
    }
    if (!controls.isEmpty()) {
        QWidget* control = controls.at(int(m_random.bounded(qsizetype(controls.size()))));
        // Controls can reach beyond the window, so only the part inside it is used. If nothing is
        // left, the point falls anywhere in the window as for the other half.
        const QRect area = QRect(control->mapTo(window, QPoint(0, 0)), control->size()) & window->rect();
        if (!area.isEmpty())
            return {area.x() + int(m_random.bounded(area.width())),
                    area.y() + int(m_random.bounded(area.height()))};
    }
    return {int(m_random.bounded(window->width())), int(m_random.bounded(window->height()))};
}

void Monkey::planClick(Qt::MouseButton button, int clicks)
{
    QWidget* window = inputWindow();
    // Now and then somewhere else on the screen: a window a modal page blocks.
    if (m_random.bounded(7) == 0) {
        QList<QWidget*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                shown.append(widget);
        }
        if (!shown.isEmpty())
            window = shown.at(int(m_random.bounded(qsizetype(shown.size()))));
    }
    // Leaves the queue empty, which plan() makes up for with a key.
    if (!window)
        return;
    const QPoint pos = randomPoint(window);
    m_planned.push_back(Input::mouse(Input::Move, window, pos));
    for (int i = 0; i < clicks; ++i) {
        // For a double click the second press is 81 ms after the first: 40 for the release, 40 for
        // the press and the 1 that deliver() adds to anything but a release. That lies well within
        // the usual double-click time.
        m_planned.push_back(Input::mouse(Input::Press, window, pos, button, i == 0 ? 16 : 40));
        m_planned.push_back(Input::mouse(Input::Release, window, pos, button, 40));
    }
}

void Monkey::planKey()
{
    struct Named {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Named named[] = {
        {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},   {Qt::Key_End, Qt::NoModifier},
        {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_F2, Qt::NoModifier},     {Qt::Key_F4, Qt::AltModifier},
        {Qt::Key_Menu, Qt::NoModifier},   {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Down, Qt::AltModifier},
    };
    Input press;
    press.type = Input::KeyPress;
    // Of ten draws, four give a named key, two a Latin letter, two a Cyrillic one and two a
    // mnemonic, which is sent with Alt every time.
    const quint32 kind = m_random.bounded(10);
    if (kind < 4) {
        const Named& pick = named[m_random.bounded(int(std::size(named)))];
        press.key = pick.key;
        press.modifiers = pick.modifiers;
        // These keys carry the text a keyboard sends along with them. The remaining named keys,
        // such as the arrows and the Ctrl combinations, are sent without text.
        if (pick.key == Qt::Key_Return || pick.key == Qt::Key_Enter)
            press.text = QStringLiteral("\r");
        else if (pick.key == Qt::Key_Space)
            press.text = QStringLiteral(" ");
        else if (pick.key == Qt::Key_Tab)
            press.text = QStringLiteral("\t");
        else if (pick.key == Qt::Key_Escape)
            press.text = QString(QChar(0x1b));
    } else {
        QChar c;
        if (kind < 6)
            c = QChar(u'a' + m_random.bounded(26));
        else if (kind < 8)
            c = cyrillic.at(int(m_random.bounded(qsizetype(cyrillic.size()))));
        else
            c = mnemonics.at(int(m_random.bounded(qsizetype(mnemonics.size()))));
        if (m_random.bounded(3) == 0)
            c = c.toUpper();
        // Qt numbers letter keys by their capital, so a small д is key 0x414 whatever its case in
        // the text.
        press.key = c.toUpper().unicode();
        press.text = QString(c);
        if (kind >= 8 || m_random.bounded(6) == 0)
            press.modifiers = Qt::AltModifier;
        else if (c.isUpper())
            press.modifiers = Qt::ShiftModifier;
    }
    // Press and release are separate inputs, delivered in separate ticks. When the press opens or
    // closes a page, the release goes to whichever window has the input by then.
    Input release = press;
    release.type = Input::KeyRelease;
    m_planned.push_back(press);
    m_planned.push_back(release);
}

void Monkey::plan()
{
    // Out of 100 draws, 38 are left clicks, 7 right clicks, 4 double clicks, 6 moves, 42 keys and
    // 3 close requests.
    const quint32 kind = m_random.bounded(100);
    if (kind < 38)
        planClick(Qt::LeftButton, 1);
    else if (kind < 45)
        planClick(Qt::RightButton, 1);
    else if (kind < 49)
        planClick(Qt::LeftButton, 2);
    else if (kind < 55) {
        if (QWidget* window = inputWindow())
            m_planned.push_back(Input::mouse(Input::Move, window, randomPoint(window)));
    } else if (kind < 97) {
        planKey();
    } else {
        m_planned.push_back(Input::mouse(Input::CloseRequest, nullptr, {}));
    }
    // Clicks and moves plan nothing when no window takes input. planKey() adds two inputs every
    // time, so tick() can take the front of the queue without a check.
    if (m_planned.empty())
        planKey();
}

void Monkey::deliver(const Input& input)
{
    // The extra 1 keeps a press or move later than the event before it even with a delay of 0.
    m_timestamp += ulong(input.delayMs) + (input.type == Input::Release ? 0 : 1);
    switch (input.type) {
    case Input::Press:
    case Input::Release:
    case Input::Move: {
        QWidget* window = input.window;
        // An earlier event may have hidden or destroyed the window since planning. The input is
        // then dropped but has already been counted, so the event total stays exact.
        if (!window || !window->isVisible() || !window->windowHandle())
            return;
        // The buttons still held after the event: the pressed one after a press, none after a
        // release.
        const Qt::MouseButtons buttons =
            input.type == Input::Press ? Qt::MouseButtons(input.button) : Qt::NoButton;
        const QEvent::Type type = input.type == Input::Press     ? QEvent::MouseButtonPress
                                  : input.type == Input::Release ? QEvent::MouseButtonRelease
                                                                 : QEvent::MouseMove;
        qt_handleMouseEvent(window->windowHandle(), input.pos, window->mapToGlobal(input.pos), buttons,
                            input.type == Input::Move ? Qt::NoButton : input.button, type, Qt::NoModifier,
                            int(m_timestamp));
        break;
    }
    case Input::KeyPress:
    case Input::KeyRelease: {
        // Keys are not tied to a window when planned; the receiver is looked up at the moment of
        // delivery.
        QWidget* window = inputWindow();
        if (!window || !window->windowHandle())
            return;
        qt_handleKeyEvent(window->windowHandle(),
                          input.type == Input::KeyPress ? QEvent::KeyPress : QEvent::KeyRelease, input.key,
                          input.modifiers, input.text);
        break;
    }
    case Input::CloseRequest:
        // A page may refuse to close, so the result is ignored; the rules judge the state that
        // follows.
        if (TPage* page = inputPage(*m_pages))
            requestClose(page);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Start)

class TestRandom final : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void randomInputKeepsTheRules_data();
    void randomInputKeepsTheRules();
    void acceleratorPressesAtOnce_data();
    void acceleratorPressesAtOnce();
};

void TestRandom::cleanup()
{
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

void TestRandom::randomInputKeepsTheRules_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    QTest::addColumn<Start>("start");
    for (quint32 seed : {1u, 2u, 3u, 2000u})
        QTest::addRow("seed %u from the start", seed) << seed << 2000 << Start::Beginning;
    // Row names print the seed in decimal, so 0xB2EF1A appears as 11726618.
    for (quint32 seed : {0xB2EF1Au, 424242u})
        QTest::addRow("seed %u from the licence page", seed) << seed << 2000 << Start::Licence;
    for (quint32 seed : {0xC0FFEEu, 77777u})
        QTest::addRow("seed %u from the component page", seed) << seed << 2000 << Start::Components;
}

void TestRandom::randomInputKeepsTheRules()
{
    QFETCH(quint32, seed);
    QFETCH(int, events);
    QFETCH(Start, start);
    Monkey monkey(seed, events, start);
    const QString failure = monkey.run();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Shows that the run used up its events and did not stop early without a failure.
    QCOMPARE(monkey.eventsRun(), events);
    QStringList shown = monkey.pagesShown().values();
    shown.sort();
    qInfo("seed %u: %d events, %d runs ended, longest event %lld ms; shown: %s", seed, monkey.eventsRun(),
          monkey.runsEnded(), monkey.longestStepMs(), qPrintable(shown.join(QLatin1Char(' '))));
}

void TestRandom::acceleratorPressesAtOnce_data()
{
    // clang-format off
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("customer page: Next") << "fmInstall2" << "Д" << QStringList{"fmInstall3"};
    QTest::newRow("licence page: accept, then Next") << "fmInstall3" << "ЯД" << QStringList{"fmInstall4"};
    // Typed faster than a delayed click, Back would also bring up the
    // customer page beside the destination page.
    QTest::newRow("licence page: accept, Next and Back typed together") << "fmInstall3" << "ЯДН" << QStringList{"fmInstall4"};
    // clang-format on
}

// Alt and a button's letter act before the next key is read.
void TestRandom::acceleratorPressesAtOnce()
{
    QFETCH(QString, formName);
    QFETCH(QString, letters);
    QFETCH(QStringList, visible);
    // Local to the test, so the page set is gone before cleanup() looks for windows, even when a
    // check returns early.
    auto pages = std::make_unique<PageRegistry>();
    Page* page = pages->page(formName);
    page->Show();
    QVERIFY(QTest::qWaitForWindowActive(page));
    // Every letter goes to the window of the first page, even after an earlier one has led away
    // from it. In the third row Н arrives after Д has moved on to the destination page and must
    // have no effect.
    for (const QChar letter : letters) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            qt_handleKeyEvent(page->windowHandle(), type, letter.unicode(), Qt::AltModifier,
                              letter.toLower());
    }
    // Compared before the event loop runs again, so a click put off by a timer would not have
    // happened yet and the check would fail.
    QCOMPARE(visiblePages(*pages), visible);
    // No click comes late.
    QTest::qWait(250);
    QCOMPARE(visiblePages(*pages), visible);
}

BREVIX_TEST_MAIN(TestRandom)

#include "tst_random.moc"
