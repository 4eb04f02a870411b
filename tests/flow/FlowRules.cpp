// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/flow/FlowRules.h"

#include "app/PageRegistry.h"
#include "pages/UEnd.h"
#include "pages/UExit.h"
#include "pages/UFreeSpace.h"
#include "pages/UInstall1.h"
#include "pages/UInstallation.h"
#include "pages/UOnExit.h"
#include "pages/Uprepear1.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QThread>
#include <QTimer>

namespace {

const QString abortMessage = QStringLiteral("fmExit");

// An empty list is spelled out, so that a message never ends in a blank.
QString joined(const QStringList& names)
{
    return names.isEmpty() ? QStringLiteral("nothing") : names.join(QLatin1String(", "));
}

} // namespace

// Works by exclusion: a page added to the registry counts as a wizard page, and falls under the
// one-at-a-time rule, unless it is named here.
bool isWizardPage(const PageRegistry& pages, const Page* page)
{
    return page != pages.fmOnExit() && page != pages.fmExit() && page != pages.fmFreeSpace();
}

QStringList visiblePages(const PageRegistry& pages)
{
    QStringList names;
    for (const Page* page : pages.pages()) {
        if (page->isVisible())
            names.append(page->objectName());
    }
    return names;
}

Page* inputPage(const PageRegistry& pages)
{
    // Modal pages are tried first because the page that opened one stays visible beneath it. The
    // question is tried ahead of the disk-space dialog.
    for (Page* page : {static_cast<Page*>(pages.fmOnExit()), static_cast<Page*>(pages.fmFreeSpace())}) {
        if (page->isVisible() && page->isModal())
            return page;
    }
    for (Page* page : pages.pages()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

QStringList runningTimers(const PageRegistry& pages)
{
    QStringList names;
    if (pages.fmPrepear1()->Timer1->isActive())
        names.append(QStringLiteral("fmPrepear1"));
    if (pages.fmInstall1()->Timer1->isActive())
        names.append(QStringLiteral("fmInstall1"));
    if (pages.fmInstall()->Timer1->isActive())
        names.append(QStringLiteral("fmInstall"));
    return names;
}

// The first two pages share prepareMs; progressMs is the time of one bar step, and a full run of
// the bar takes 200 of them.
void setTimerIntervals(PageRegistry& pages, int prepareMs, int progressMs)
{
    pages.fmPrepear1()->Timer1->setInterval(prepareMs);
    pages.fmInstall1()->Timer1->setInterval(prepareMs);
    pages.fmInstall()->Timer1->setInterval(progressMs);
}

LoopTracker::LoopTracker(int baseLevel)
    : m_baseLevel(baseLevel)
{
    qApp->installEventFilter(this);
}

LoopTracker::~LoopTracker()
{
    qApp->removeEventFilter(this);
}

bool LoopTracker::eventFilter(QObject* watched, QEvent* event)
{
    // The widget test must come before the cast, as the application-wide filter sees events of
    // plain objects too. Child widgets are skipped, since settled() looks at top-level windows.
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        m_shownAt.insert(watched, QThread::currentThread()->loopLevel());
    // The event is only watched, never swallowed, so windows behave as they would without the
    // tracker.
    return false;
}

bool LoopTracker::settled() const
{
    const int level = QThread::currentThread()->loopLevel();
    if (level <= m_baseLevel)
        return true;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // With a base level of 1, a question shown at level 1 runs its loop at level 2, and 1 + 1
        // matches. Once it is hidden but its loop has not returned, the level is still 2 and no
        // window matches, so the state is not settled. The default of -2 gives -1, which no loop
        // level equals.
        if (window->isVisible() && (window->isModal() || qobject_cast<const QMenu*>(window)) &&
            m_shownAt.value(window, -2) + 1 == level)
            return true;
    }
    return false;
}

FlowRules::FlowRules(const PageRegistry& pages)
    : m_pages(pages)
{
    for (QTimer* timer : {pages.fmPrepear1()->Timer1, pages.fmInstall1()->Timer1, pages.fmInstall()->Timer1})
        m_connections.push_back(QObject::connect(timer, &QTimer::timeout, [this] { ++m_timerTicks; }));
}

FlowRules::~FlowRules()
{
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
}

// Takes the snapshot that brokenRule compares against. The tick counter is never reset; a
// difference between its two values shows that a timer fired during the step.
void FlowRules::beforeStep()
{
    const Page* input = inputPage(m_pages);
    m_inputBefore = input ? input->objectName() : QString();
    m_visibleBefore = visiblePages(m_pages);
    m_terminatedBefore = m_pages.isTerminated();
    m_questionBefore = m_pages.fmOnExit()->isVisible();
    m_timerTicksBefore = m_timerTicks;
}

QString FlowRules::brokenRule()
{
    const bool terminated = m_pages.isTerminated();
    // The program may end only from the abort message or the finish window. The rules further down
    // need a visible window, so they are skipped once it has ended.
    if (terminated && !m_terminatedBefore && m_inputBefore != abortMessage &&
        m_inputBefore != QLatin1String("fmEnd"))
        return QStringLiteral("the program ended from %1").arg(joined({m_inputBefore}));
    if (terminated)
        return {};

    const QStringList visible = visiblePages(m_pages);
    if (visible.isEmpty())
        return QStringLiteral("no window is left on screen and the program has not ended");

    QStringList wizard;
    for (const Page* page : m_pages.pages()) {
        if (page->isVisible() && isWizardPage(m_pages, page))
            wizard.append(page->objectName());
    }
    if (wizard.size() > 1)
        return QStringLiteral("several wizard pages are visible: %1").arg(joined(wizard));

    const TfmOnExit* question = m_pages.fmOnExit();
    if (question->isVisible() && !question->isModal())
        return QStringLiteral("the abort question is up without being modal");
    if (m_pages.fmFreeSpace()->isVisible() && !m_pages.fmFreeSpace()->isModal())
        return QStringLiteral("the disk-space dialog is up without being modal");

    // The answer is judged only in the step that took the question off the screen, when
    // AbortConfirmed belongs to that question.
    if (m_questionBefore && !question->isVisible()) {
        if (question->AbortConfirmed) {
            if (visible != QStringList{abortMessage})
                return QStringLiteral("after Yes, visible: %1").arg(joined(visible));
        } else if (m_timerTicks == m_timerTicksBefore) {
            // (A timer that fired since may have moved the page on.)
            QStringList asking = m_visibleBefore;
            // If fmInstall and fmOnExit were visible before, just fmInstall must be left. Both
            // lists come from visiblePages in the same order, so comparing them directly works.
            asking.removeAll(QStringLiteral("fmOnExit"));
            if (visible != asking)
                return QStringLiteral("after the question was answered No, visible: %1 (before: %2)")
                    .arg(joined(visible), joined(asking));
        }
    }

    // The flag stays set for the rest of the run. It is set before the check below, so the message
    // appearing beside another window is reported at once.
    if (visible.contains(abortMessage))
        m_aborted = true;
    if (m_aborted && visible != QStringList{abortMessage})
        return QStringLiteral("a window came up after the abort: %1").arg(joined(visible));

    const QStringList timers = runningTimers(m_pages);
    // This is why pages stop their timer before hiding, and why confirmAbortPaused leaves it
    // stopped after Yes.
    for (const QString& name : timers) {
        if (!visible.contains(name))
            return QStringLiteral("the timer of the hidden page %1 runs").arg(name);
    }
    if (!timers.isEmpty() && (question->isVisible() || m_pages.fmFreeSpace()->isVisible()))
        return QStringLiteral("a timer runs while a modal page is up: %1").arg(joined(timers));
    return {};
}
