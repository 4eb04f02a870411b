// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/flow/FlowRules.h"
#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "pages/UEnd.h"
#include "pages/UExit.h"
#include "pages/UFreeSpace.h"
#include "pages/UInstall1.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UInstall5.h"
#include "pages/UInstallation.h"
#include "pages/UOnExit.h"
#include "pages/UReboot.h"
#include "pages/Uinstall3.h"
#include "pages/Uprepear1.h"
#include "widgets/TEdit.h"
#include "widgets/TLabel.h"
#include "widgets/TListView.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

// Every sequence of user actions from a fresh page set, breadth first, each
// sequence replayed from a new page set. The user's actions are those a
// person has on the window in front: each enabled button, Enter, a close
// request, a choice on the licence page, a row of the volume table; the
// running page timer firing is one more. States that look alike to the user
// are explored once.

namespace {

// Click, Timer and Row need the name in Action to say which button, page or row is meant. The
// other kinds leave it empty, so two actions of the same such kind compare equal.
enum class Kind { Click, Enter, Close, Timer, Accept, Decline, Row };

struct Action {
    Kind kind = Kind::Enter;
    QString name; // the button, the timer's page or the row caption

    // Compares by value because Replay::tick looks up each step of its path among actions built
    // afresh from another page set.
    bool operator==(const Action& other) const { return kind == other.kind && name == other.name; }
    QString text() const;
};

// The wording goes into failure messages and, after a page name, into the Coverage strings. A
// click on btnNext of fmInstall3 is recorded as "fmInstall3: click btnNext", and the lists in
// everyPathKeepsTheRules are compared with that text letter for letter, so the two have to change
// together.
QString Action::text() const
{
    switch (kind) {
    case Kind::Click:
        return QStringLiteral("click %1").arg(name);
    case Kind::Enter:
        return QStringLiteral("Enter");
    case Kind::Close:
        return QStringLiteral("close request");
    case Kind::Timer:
        return QStringLiteral("timer of %1 fires").arg(name);
    case Kind::Accept:
        return QStringLiteral("choose accept");
    case Kind::Decline:
        return QStringLiteral("choose decline");
    case Kind::Row:
        return QStringLiteral("click row %1").arg(name);
    }
    return {};
}

using Path = std::vector<Action>;

// What one replay saw.
struct Outcome {
    // Two replays with equal keys count as having reached one state, and only the first of them is
    // extended further.
    QString key; // the state at the end of the path
    // Recorded together with the key, before the finishing steps change the pages, so these are
    // the actions that extend the path.
    std::vector<Action> enabled;
    // Tells whether the path itself ended the program; finished also counts an end brought about
    // by the finishing steps.
    bool terminated = false;
    QString broken;        // the first broken rule, with where it broke
    QString diverged;      // set when the path could not be replayed
    bool finished = false; // the finishing strategy ended the program

    // Empty when all went well. The order matters: a diverged or broken replay is unwound before
    // finished is set, so without the earlier returns it would be blamed on the way out.
    QString problem() const
    {
        if (!diverged.isEmpty())
            return QStringLiteral("the replay diverged: ") + diverged;
        if (!broken.isEmpty())
            return broken;
        if (!finished)
            return QStringLiteral("Cancel, Yes and OK do not end the program from here");
        return {};
    }
};

// What all replays together reached.
struct Coverage {
    QSet<QString> pagesShown;
    QSet<QString> abortsConfirmed; // "page: action that asked", answered Yes
    QSet<QString> endings;         // "page: action" that ended the program
};

QString focusName(const QWidget* window)
{
    // QWidget::focusWidget() gives the window's own focus child even while another window is
    // active, so the key does not depend on which window the system has activated. A widget
    // without an object name is told by its class alone.
    const QWidget* focus = window ? window->focusWidget() : nullptr;
    if (!focus)
        return QStringLiteral("-");
    return focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                         : focus->objectName();
}

// Whether no page before the progress window can come up again.
bool pastTheWizard(const PageRegistry& pages)
{
    return pages.isTerminated() || pages.fmExit()->isVisible() || pages.fmInstall()->isVisible() ||
           pages.fmReboot()->isVisible() || pages.fmEnd()->isVisible();
}

// What the user can tell apart, and what decides what comes next. Hidden
// pages keep their focus too; it counts once they are back in front, which
// keeps the number of states small.
QString stateKey(const PageRegistry& pages)
{
    QStringList parts;
    parts << visiblePages(pages).join(QLatin1Char('+'));
    const Page* input = inputPage(pages);
    parts << QStringLiteral("focus=%1").arg(focusName(input));
    parts << QStringLiteral("timers=%1").arg(runningTimers(pages).join(QLatin1Char('+')));
    // enabledActions offers nothing after termination, so further detail would only split end
    // states that lead nowhere.
    if (pages.isTerminated()) {
        parts << QStringLiteral("terminated");
        return parts.join(QLatin1Char(' '));
    }
    // From here on the licence choice and the destination cannot come back into view. Leaving them
    // out merges states that differ in nothing else: paths that reach the progress window with row
    // C: and with row D: go on as one.
    if (pastTheWizard(pages)) {
        const TfmInstall* progress = pages.fmInstall();
        // The ticks and passes are part of the key because the window can look the same while the
        // next timer step does something different. perform() stops at multiples of 50 or when the
        // timer stops, which keeps the number of values small.
        parts << QStringLiteral("progress=%1/%2 label=%3")
                     .arg(progress->ProgressTicks)
                     .arg(progress->ProgressPasses)
                     .arg(progress->Label1->isVisible());
        return parts.join(QLatin1Char(' '));
    }
    const TfmInstall3* licence = pages.fmInstall3();
    // The two flags print side by side: 10 is accept, 01 is decline, 00 is no choice yet.
    parts << QStringLiteral("choice=%1%2 next=%3")
                 .arg(licence->RadioButton1->isChecked())
                 .arg(licence->RadioButton2->isChecked())
                 .arg(licence->btnNext->isEnabled());
    const TfmInstall4* destination = pages.fmInstall4();
    // Null as long as no row has been current; the key then has a dash in its place.
    const QTreeWidgetItem* row = destination->ListView1->focusedItem();
    parts << QStringLiteral("row=%1 path=%2")
                 .arg(row ? row->text(0) : QStringLiteral("-"), destination->edPath->text());
    return parts.join(QLatin1Char(' '));
}

// What this returns decides how far the search goes: an action left out here is not explored, and
// an empty list makes the state a dead end. It is also what tick() checks each replayed step
// against.
std::vector<Action> enabledActions(const PageRegistry& pages)
{
    std::vector<Action> actions;
    Page* input = inputPage(pages);
    if (!input || pages.isTerminated())
        return actions;
    // Takes direct children of the client area alone, so a button nested deeper, or placed
    // elsewhere on the page, is not offered as a click.
    for (const QPushButton* button :
         input->client()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisible() && button->isEnabled())
            actions.push_back({Kind::Click, button->objectName()});
    }
    // Offered whatever has the focus. Where a page ignores one of them the key stays as it was,
    // and the search records a transition from the state to itself.
    actions.push_back({Kind::Enter, {}});
    actions.push_back({Kind::Close, {}});
    // Both choices are offered even when one is already made, so changing one's mind is explored
    // too.
    if (input == pages.fmInstall3()) {
        actions.push_back({Kind::Accept, {}});
        actions.push_back({Kind::Decline, {}});
    }
    // These are the exact captions perform() searches the table for.
    if (input == pages.fmInstall4()) {
        actions.push_back({Kind::Row, QStringLiteral("C:")});
        actions.push_back({Kind::Row, QStringLiteral("D:")});
    }
    // Asked of the whole page set and not of the page in front, so a timer still running behind a
    // question is offered as well.
    for (const QString& page : runningTimers(pages))
        actions.push_back({Kind::Timer, page});
    return actions;
}

// The shortest way out from wherever the user is: Cancel, Yes, OK.
Action finishingAction(const PageRegistry& pages)
{
    // Chooses one click from the page that has the input now, and tick() calls it again after each
    // click. From fmInstall2 it gives btnCancel, then Button2 on the question, then Button1 on
    // fmExit, which ends the program in three steps. Pages without a btnCancel fall through to
    // Button1.
    const Page* input = inputPage(pages);
    if (input == pages.fmOnExit())
        return {Kind::Click, QStringLiteral("Button2")};
    if (isWizardPage(pages, input) && input->findChild<QPushButton*>(QStringLiteral("btnCancel")))
        return {Kind::Click, QStringLiteral("btnCancel")};
    return {Kind::Click, QStringLiteral("Button1")};
}

// The named button or row has to exist on the page; tick() has checked a path's step against
// enabledActions before it gets here. The call may not return until a modal page it opens has
// closed, with later steps run in between.
void perform(PageRegistry& pages, TPage* input, const Action& action)
{
    switch (action.kind) {
    case Kind::Click:
        QTest::mouseClick(input->findChild<QPushButton*>(action.name), Qt::LeftButton);
        break;
    case Kind::Enter: {
        // The key goes to the real focus widget if that lies in the page with the input. Right
        // after a change of page the application focus may be missing or still in another window,
        // so the page's own focus child is next, and the page itself comes last.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != input)
            focus = input->focusWidget();
        QTest::keyClick(focus ? focus : input, Qt::Key_Return);
        break;
    }
    case Kind::Close:
        requestClose(input);
        break;
    case Kind::Timer:
        // The intervals are set to an hour, so the handler is called directly in place of a
        // timeout.
        if (action.name == QLatin1String("fmPrepear1")) {
            pages.fmPrepear1()->Timer1Timer();
        } else if (action.name == QLatin1String("fmInstall1")) {
            pages.fmInstall1()->Timer1Timer();
        } else {
            // The progress window runs on to its next event of interest: half
            // a pass, the end of a pass or of the window.
            TfmInstall* progress = pages.fmInstall();
            // The body runs before the test, so a start at a multiple of 50, such as 0, moves on
            // and does not stop at once. The loop also ends when the handler stops the timer.
            do
                progress->Timer1Timer();
            while (progress->Timer1->isActive() && progress->ProgressTicks % 50 != 0);
        }
        break;
    case Kind::Accept:
    case Kind::Decline: {
        QRadioButton* choice =
            action.kind == Kind::Accept ? pages.fmInstall3()->RadioButton1 : pages.fmInstall3()->RadioButton2;
        // Clicks near the left edge, at the indicator. Qt ignores a click on a radio button beyond
        // its indicator and text, which the middle of a wide one may be.
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
        break;
    }
    case Kind::Row: {
        TListView* table = pages.fmInstall4()->ListView1;
        const QList<QTreeWidgetItem*> rows = table->findItems(action.name, Qt::MatchExactly);
        // A sub-item cell: a second click on the caption would start a rename.
        const QRect cell = table->visualItemRect(rows.value(0));
        // The middle of the second column: a column that starts at 80 and is 60 wide gives 110.
        // The row's height comes from the caption's rectangle.
        const int x = table->header()->sectionPosition(1) + table->header()->sectionSize(1) / 2;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));
        break;
    }
    }
}

// Runs a path on a fresh page set. Each step runs from its own zero timer, so
// that a step that opens a modal page finds the next step running inside the
// page's own loop.
class Replay final : public QObject {
public:
    // The path and the coverage are kept by reference, so both must outlive the replay.
    Replay(const Path& path, bool finish, Coverage& coverage)
        : m_path(path)
        , m_finish(finish)
        , m_coverage(coverage)
    {}

    // Good for one call per object, as the step counters and the outcome are not reset.
    Outcome run();

private:
    void schedule()
    {
        // A zero timer fires in whichever loop of the thread is running next, the replay's own or
        // that of a modal page. With this as its context it is dropped if the replay is gone.
        QTimer::singleShot(0, this, [this] { tick(); });
    }
    void tick();
    void act(const Action& action);
    void unwind();

    const Path& m_path;
    const bool m_finish;
    Coverage& m_coverage;
    std::unique_ptr<PageRegistry> m_pages;
    std::unique_ptr<FlowRules> m_rules;
    std::unique_ptr<LoopTracker> m_loops;
    QEventLoop m_loop;
    // The loop level of m_loop itself; a higher level means that a modal page's loop is still
    // running inside it.
    int m_baseLevel = 0;
    // Index of the next action in the path. act() raises it for finishing steps too, so after the
    // path it goes on as a plain step count for messages.
    std::size_t m_step = 0;
    int m_finishingSteps = 0;
    // Set at the end of the path, so that the finishing steps do not overwrite the key and the
    // actions.
    bool m_recorded = false;
    QString m_lastAction;
    QString m_asker; // what opened the question that is up
    Outcome m_outcome;
};

Outcome Replay::run()
{
    m_pages = std::make_unique<PageRegistry>();
    // Timers fire only as actions.
    setTimerIntervals(*m_pages, 3600 * 1000, 3600 * 1000);
    m_rules = std::make_unique<FlowRules>(*m_pages);
    m_pages->fmPrepear1()->Show();
    // m_loop is not running yet, hence the one more: if no loop runs now, the level is 0 and
    // m_loop will run at 1.
    m_baseLevel = QThread::currentThread()->loopLevel() + 1;
    m_loops = std::make_unique<LoopTracker>(m_baseLevel);
    // Queued before exec(), so the first tick comes once the loop is running. exec() then returns
    // when unwind() quits it.
    schedule();
    m_loop.exec();
    // Taken down in the reverse order of construction, so the rules are gone before the page set
    // they were given.
    m_loops.reset();
    m_rules.reset();
    m_pages.reset();
    return m_outcome;
}

void Replay::tick()
{
    // Lets events queued by the last step arrive before the state is read.
    QCoreApplication::processEvents();
    // Going back through a timer, and not waiting here, gives the nested loops the chance to
    // return in the meantime.
    if (!m_loops->settled()) {
        schedule();
        return;
    }
    // Skipped before the first step, as beforeStep() has not been called yet. Finishing steps are
    // checked as well: after a path of three actions the first of them is reported as step 4.
    if (m_step > 0) {
        const QString broken = m_rules->brokenRule();
        if (!broken.isEmpty() && m_outcome.broken.isEmpty()) {
            m_outcome.broken =
                QStringLiteral("%1 (after step %2: %3)").arg(broken).arg(m_step).arg(m_lastAction);
            unwind();
            return;
        }
    }
    for (const QString& page : visiblePages(*m_pages))
        m_coverage.pagesShown.insert(page);

    if (m_step < m_path.size()) {
        const Action& action = m_path[m_step];
        const std::vector<Action> enabled = enabledActions(*m_pages);
        // The action was enabled when the shorter path was replayed, so a miss means that the same
        // actions led to a different state this time.
        if (std::find(enabled.begin(), enabled.end(), action) == enabled.end()) {
            m_outcome.diverged = QStringLiteral("step %1 (%2) is not possible in %3")
                                     .arg(m_step)
                                     .arg(action.text(), stateKey(*m_pages));
            unwind();
            return;
        }
        act(action);
        return;
    }
    if (!m_recorded) {
        m_recorded = true;
        m_outcome.key = stateKey(*m_pages);
        m_outcome.enabled = enabledActions(*m_pages);
        m_outcome.terminated = m_pages->isTerminated();
    }
    // The limit ends a replay whose finishing clicks go round in circles; finished then stays
    // false and problem() reports it.
    if (!m_finish || m_pages->isTerminated() || m_finishingSteps >= 12) {
        m_outcome.finished = m_pages->isTerminated();
        unwind();
        return;
    }
    ++m_finishingSteps;
    act(finishingAction(*m_pages));
}

void Replay::act(const Action& action)
{
    // A path step without an input page has already been caught as diverged, so null turns up here
    // in the finishing steps.
    Page* input = inputPage(*m_pages);
    if (!input) {
        m_outcome.broken = QStringLiteral("no window takes input (after step %1)").arg(m_step);
        unwind();
        return;
    }
    // Put together before the action runs, because the page with the input may be another one
    // afterwards.
    const QString doing = QStringLiteral("%1: %2").arg(input->objectName(), action.text());
    const bool questionUp = m_pages->fmOnExit()->isVisible();
    m_rules->beforeStep();
    m_lastAction = doing;
    ++m_step;
    // The next step runs in whichever loop is running once this one is
    // done or waiting in a modal page.
    schedule();
    // Left alone while the question is up, so it still names the opener when the answer comes:
    // "fmInstall2: click btnCancel" stays in place while Button2 of the question is clicked.
    if (!questionUp)
        m_asker = doing;
    perform(*m_pages, input, action);
    // Counts in the step that answered. The step that opened the question returns from perform()
    // later, but its questionUp is false, so it adds nothing.
    if (questionUp && !m_pages->fmOnExit()->isVisible() && m_pages->fmOnExit()->AbortConfirmed)
        m_coverage.abortsConfirmed.insert(m_asker);
    // Uses the local text because steps run inside perform() may have changed m_lastAction by now.
    if (m_pages->isTerminated())
        m_coverage.endings.insert(doing);
}

void Replay::unwind()
{
    // Modal pages still up are put away so that their loops return; what
    // their callers then do no longer matters.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // One modal page per call, the active one first. The timer lets its loop return before the
        // next look.
        modal->hide();
        QTimer::singleShot(0, this, [this] { unwind(); });
        return;
    }
    if (QThread::currentThread()->loopLevel() > m_baseLevel) {
        QTimer::singleShot(0, this, [this] { unwind(); });
        return;
    }
    // At this level no caller of a modal page is left on the stack, so run() can destroy the
    // pages.
    m_loop.quit();
}

QString pathText(const Path& path)
{
    QStringList steps;
    for (const Action& action : path)
        steps << action.text();
    return steps.isEmpty() ? QStringLiteral("(start)") : steps.join(QLatin1String(" > "));
}

} // namespace

// One test does the whole search: it builds a graph of states by replaying paths, walks the graph
// backwards from the ends, and last compares the coverage gathered on the way with fixed lists.
class TestExplore final : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void everyPathKeepsTheRules();
};

void TestExplore::cleanup()
{
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

void TestExplore::everyPathKeepsTheRules()
{
    // A state's number is its index in states. next holds one such number for each entry of
    // enabled, in the same order.
    struct State {
        // The path that reached the state first, which is a shortest one because the search is
        // breadth first.
        Path path;
        int depth = 0;
        bool terminated = false;
        std::vector<Action> enabled;
        std::vector<int> next;
    };
    std::vector<State> states;
    QHash<QString, int> known;
    std::deque<int> frontier;
    Coverage coverage;
    int replays = 0;
    // Stops the search if something in the key grows without end and keeps making new states.
    constexpr int stateLimit = 20000;

    QElapsedTimer clock;
    clock.start();

    // With finish set, each replay also checks that the short way out works from the state it
    // reached.
    const auto replay = [&](const Path& path) {
        ++replays;
        Replay run(path, true, coverage);
        return run.run();
    };
    {
        const Outcome start = replay({});
        QVERIFY2(start.problem().isEmpty(), qPrintable(start.problem() + QStringLiteral("\n  at the start")));
        states.push_back({{}, 0, start.terminated, start.enabled, {}});
        known.insert(start.key, 0);
        frontier.push_back(0);
    }
    while (!frontier.empty()) {
        const int from = frontier.front();
        frontier.pop_front();
        // A copy, since push_back below may move the elements of states and would leave a
        // reference dangling.
        const std::vector<Action> enabled = states[from].enabled;
        for (const Action& action : enabled) {
            Path path = states[from].path;
            path.push_back(action);
            const Outcome outcome = replay(path);
            QVERIFY2(outcome.problem().isEmpty(),
                     qPrintable(QStringLiteral("%1\n  path: %2").arg(outcome.problem(), pathText(path))));
            auto found = known.constFind(outcome.key);
            int to = 0;
            if (found == known.constEnd()) {
                // The size before push_back is the index the new state will get.
                to = int(states.size());
                known.insert(outcome.key, to);
                states.push_back({path, states[from].depth + 1, outcome.terminated, outcome.enabled, {}});
                frontier.push_back(to);
                QVERIFY2(to < stateLimit, "the states do not close");
            } else {
                to = found.value();
            }
            // Recorded for known states too, loops included, as the backward walk below needs each
            // transition.
            states[from].next.push_back(to);
        }
    }

    // From every state some path leads to the end of the program.
    std::vector<std::vector<int>> previous(states.size());
    for (int s = 0; s < int(states.size()); ++s) {
        for (int t : states[s].next)
            previous[t].push_back(s);
    }
    std::vector<bool> canEnd(states.size(), false);
    std::deque<int> work;
    for (int s = 0; s < int(states.size()); ++s) {
        // The walk starts at the end states and follows the transitions backwards. With 0 to 1, 1
        // to 0 and 1 to 2, where 2 is an end, it marks 2, then 1, then 0. A state is queued once,
        // when it is marked, so cycles do not keep it going.
        if (states[s].terminated) {
            canEnd[s] = true;
            work.push_back(s);
        }
    }
    while (!work.empty()) {
        const int t = work.front();
        work.pop_front();
        for (int s : previous[t]) {
            if (!canEnd[s]) {
                canEnd[s] = true;
                work.push_back(s);
            }
        }
    }
    int depth = 0;
    int transitions = 0;
    for (int s = 0; s < int(states.size()); ++s) {
        QVERIFY2(
            canEnd[s],
            qPrintable(
                QStringLiteral("no path to the end from the state after %1").arg(pathText(states[s].path))));
        depth = qMax(depth, states[s].depth);
        transitions += int(states[s].next.size());
    }

    qInfo("explored %d states, %d transitions, depth %d, %d replays in %lld ms", int(states.size()),
          transitions, depth, replays, clock.elapsed());

    const QStringList allPages = {"fmPrepear1", "fmOnExit",   "fmExit",     "fmInstall1",
                                  "fmInstall2", "fmInstall3", "fmInstall4", "fmInstall5",
                                  "fmInstall",  "fmReboot",   "fmEnd",      "fmFreeSpace"};
    for (const QString& page : allPages)
        QVERIFY2(coverage.pagesShown.contains(page), qPrintable(page + QStringLiteral(" was never shown")));

    // A lower bound: each of these must have led to a confirmed abort, and others may have too.
    // The texts are those act() puts together.
    const QStringList aborts = {
        "fmPrepear1: click Button1",
        "fmPrepear1: Enter",
        "fmInstall1: click btnCancel",
        "fmInstall1: close request",
        "fmInstall1: Enter",
        "fmInstall2: click btnCancel",
        "fmInstall2: close request",
        "fmInstall3: click btnCancel",
        "fmInstall3: close request",
        "fmInstall3: click btnNext",
        "fmInstall4: click btnCancel",
        "fmInstall4: close request",
        "fmInstall5: click btnCancel",
        "fmInstall5: close request",
        "fmInstall: click Button1",
        "fmInstall: close request",
        "fmInstall: Enter",
    };
    for (const QString& abort : aborts)
        QVERIFY2(coverage.abortsConfirmed.contains(abort),
                 qPrintable(QStringLiteral("no abort by ") + abort));
    const QStringList endings = {"fmExit: click Button1", "fmExit: Enter", "fmExit: close request",
                                 "fmEnd: click Button1",  "fmEnd: Enter",  "fmEnd: close request"};
    for (const QString& ending : endings)
        QVERIFY2(coverage.endings.contains(ending), qPrintable(QStringLiteral("no ending by ") + ending));
    // With all listed endings found above, an equal count means that nothing else ended the
    // program.
    QCOMPARE(coverage.endings.size(), endings.size());
    qInfo("abort paths confirmed: %d; pages shown: %d", int(coverage.abortsConfirmed.size()),
          int(coverage.pagesShown.size()));
}

// The test class is declared in this .cpp, so the moc output has to be included after it.
BREVIX_TEST_MAIN(TestExplore)

#include "tst_explore.moc"
