// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class PageRegistry;
class Page;

// What every state of a run must keep, whatever the user did to get there,
// and the small queries on a page set that the flow suites share.

// The preparation window, the wizard pages, the progress window, the restart
// question and the finish window: at most one of them is ever on screen.
bool isWizardPage(const PageRegistry& pages, const Page* page);

// Form names of the visible pages, in creation order.
QStringList visiblePages(const PageRegistry& pages);

// The page that takes the user's input: the modal page while one is up,
// otherwise the visible page (the first, should there be several).
Page* inputPage(const PageRegistry& pages);

// Form names of the pages whose timer runs.
QStringList runningTimers(const PageRegistry& pages);

// Sets the intervals of the three page timers (running ones restart).
void setTimerIntervals(PageRegistry& pages, int prepareMs, int progressMs);

// Tells whether the innermost running event loop goes on: it is the run's
// own, or that of a modal page or a menu still on screen. A loop whose window
// has gone only waits for the loops above it to return; acting there would
// see a state half done.
class LoopTracker final : public QObject {
public:
    // `baseLevel` is the loop level of the run's own loop.
    explicit LoopTracker(int baseLevel);
    ~LoopTracker() override;

    bool settled() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const int m_baseLevel;
    // The loop level at which each window last came up; a modal page or a
    // menu that runs its own loop runs it one level higher.
    QHash<const QObject*, int> m_shownAt;
};

// Checks the rules around one user step. Call beforeStep() just before the
// step and brokenRule() once the loops have settled after it.
class FlowRules final {
public:
    explicit FlowRules(const PageRegistry& pages);
    ~FlowRules();
    FlowRules(const FlowRules&) = delete;
    FlowRules& operator=(const FlowRules&) = delete;

    void beforeStep();
    // A description of the first rule the reached state breaks, or an empty
    // string.
    QString brokenRule();

    // Whether the abort message has been on screen in this run.
    bool aborted() const { return m_aborted; }

private:
    const PageRegistry& m_pages;
    QString m_inputBefore;
    QStringList m_visibleBefore;
    bool m_terminatedBefore = false;
    bool m_questionBefore = false;
    bool m_aborted = false;
    // Page timers that fired by themselves since the step began.
    int m_timerTicks = 0;
    int m_timerTicksBefore = 0;
    std::vector<QMetaObject::Connection> m_connections;
};
