// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The setup program as it starts, with watchers that report to the benchmark
// driver what happened when, as "key value" lines on standard output. The
// program itself reports nothing; this copy of its body exists only so that
// it can be timed from outside.
//
//   brevix-bench-probe startup   start as the program does; report the first painted frame of the
//                                preparation window, the page-set creation time and the peak memory
//                                once all pages exist
//   brevix-bench-probe timing    run the first two timed screens; report when the start and customer
//                                pages show, list the timers of the waiting customer page, then wait
//   brevix-bench-probe progress  show the progress window; report every tick and the restart question
//   brevix-bench-probe pages     with the accessibility bridge started first, create the page set, then
//                                each page again, several times; report the best time of each
//   brevix-bench-probe tree      show the component page; time the tree, the menu and a branch walk

#include "app/Application.h"
#include "app/PageRegistry.h"
#include "pages/UInstallation.h"
#include "pages/UReboot.h"
#include "pages/Uprepear1.h"

#include "ProbePages.h"
#include "ProbeSupport.h"
#include "ProbeTree.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QProgressBar>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Every timer registered with the event loop, by owner, while nothing but
// the user is expected to happen.
void reportTimers()
{
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    std::vector<QObject*> owners{qApp};
    for (QObject* child : qApp->findChildren<QObject*>())
        owners.push_back(child);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        owners.push_back(window);
        for (QObject* child : window->findChildren<QObject*>())
            owners.push_back(child);
    }
    int count = 0;
    for (QObject* owner : owners) {
        for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(owner)) {
            std::printf("timer %s %s %d\n", qPrintable(objectPath(owner)), owner->metaObject()->className(),
                        timer.interval);
            ++count;
        }
    }
    std::printf("timers %d\n", count);
    std::fflush(stdout);
}

void runStartup(QApplication& application, qint64 pagesNs)
{
    report("pages_ns", pagesNs);
    reportMemory();
    // A second set shows what creation costs once fonts, style and
    // resources are warm; it is made after the figures of the first.
    const qint64 before = monotonicNs();
    auto second = std::make_unique<PageRegistry>();
    report("pages_again_ns", monotonicNs() - before);
    second.reset();
    application.exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "startup";

    // From here to exec() as in the program's main(), with the watchers of
    // each mode between the page set and startSetup().
    int argumentCount = 1;
    const qint64 entered = monotonicNs();
    SetupApplication application(argumentCount, argv);

    // Any window shown starts the platform's accessibility bridge; the
    // pages figures start it first, to tell the pages' own cost from it.
    if (std::strcmp(mode, "pages") == 0)
        QAccessible::isActive();

    const bool startup = std::strcmp(mode, "startup") == 0;
    const qint64 beforePages = monotonicNs();
    PageRegistry pages(startup ? PageRegistry::Creation::MainWindowFirst : PageRegistry::Creation::AllAtOnce);
    const qint64 afterPages = monotonicNs();
    // When the eleven pages after the main window begin to be made.
    qint64 restBegun = 0;

    if (startup) {
        // The page set makes the other pages in a call it queues when the
        // main window paints; this watcher, installed later, is called
        // first, so the set's call follows the end of this one.
        FrameWatch::onFirstFrame(pages.fmPrepear1(), [&, afterPages, beforePages] {
            report("painted", monotonicNs());
            report("main_entered", entered);
            report("initialised", beforePages);
            report("main_window_made", afterPages);
            restBegun = monotonicNs();
        });
        QObject::connect(
            &pages, &PageRegistry::pagesCreated, &application,
            [&, afterPages, beforePages] {
                const qint64 restNs = monotonicNs() - restBegun;
                report("rest_ns", restNs);
                runStartup(application, (afterPages - beforePages) + restNs);
            },
            Qt::QueuedConnection);
        startSetup(pages);
    } else if (std::strcmp(mode, "timing") == 0) {
        // The preparation timer started inside the page set; its remaining
        // time tells when.
        QTimer* prepTimer = pages.fmPrepear1()->Timer1;
        const qint64 sinceStart = qint64(prepTimer->interval() - prepTimer->remainingTime()) * 1000000;
        report("prep_started", afterPages - sinceStart);
        report("pages_begin", beforePages);
        ShowWatch::onShow(pages.page(u"fmInstall1"), [] { report("start_shown", monotonicNs()); });
        ShowWatch::onShow(pages.page(u"fmInstall2"), [] {
            report("customer_shown", monotonicNs());
            QTimer::singleShot(500, qApp, reportTimers);
        });
        startSetup(pages);
    } else if (std::strcmp(mode, "progress") == 0) {
        endOnTerminate(pages);
        pages.fmPrepear1()->Timer1->stop();
        static std::vector<std::pair<int, qint64>> ticks;
        ticks.reserve(256);
        if (auto* bar = pages.fmInstall()->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))) {
            QObject::connect(bar, &QProgressBar::valueChanged, bar,
                             [](int value) { ticks.emplace_back(value, monotonicNs()); });
        }
        if (auto* label = pages.fmInstall()->findChild<QWidget*>(QStringLiteral("Label1")))
            ShowWatch::onShow(label, [] { report("pass_shown", monotonicNs()); });
        ShowWatch::onShow(pages.page(u"fmReboot"), [&application] {
            report("reboot_shown", monotonicNs());
            for (const auto& [value, at] : ticks)
                std::printf("tick %d %lld\n", value, static_cast<long long>(at));
            report("ticks", static_cast<qint64>(ticks.size()));
            application.exit(0);
        });
        report("progress_show", monotonicNs());
        pages.fmInstall()->Show();
    } else if (std::strcmp(mode, "pages") == 0) {
        pages.fmPrepear1()->Timer1->stop();
        report("pages_ns", afterPages - beforePages);
        QTimer::singleShot(0, &pages, [&pages] { runPagesProbe(pages); });
    } else if (std::strcmp(mode, "tree") == 0) {
        pages.fmPrepear1()->Timer1->stop();
        QTimer::singleShot(0, &pages, [&pages] { runTreeProbe(pages); });
    } else {
        std::fprintf(stderr, "unknown mode %s\n", mode);
        return 2;
    }
    return application.exec();
}
