#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <vector>

class PageRegistry;
class TPage;

// What every state of a run must keep, whatever the user did to get there,
// and the small queries on a page set that the flow suites share.

// The preparation window, the wizard pages, the progress window, the restart
// question and the finish window: at most one of them is ever on screen.
bool isWizardPage(const PageRegistry& pages, const TPage* page);

// Form names of the visible pages, in creation order.
QStringList visiblePages(const PageRegistry& pages);

// The page that takes the user's input: the modal page while one is up,
// otherwise the visible page (the first, should there be several).
TPage* inputPage(const PageRegistry& pages);

// Form names of the pages whose timer runs.
QStringList runningTimers(const PageRegistry& pages);

// Sets the intervals of the three page timers (running ones restart).
void setTimerIntervals(PageRegistry& pages, int prepareMs, int progressMs);

// Whether no event loop is about to return: every nested loop on the stack
// belongs to a modal page or a menu that is still up. `baseLevel` is the
// loop level of the run's own loop.
bool loopsSettled(const PageRegistry& pages, int baseLevel);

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
