// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProbePages.h"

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

#include "ProbeSupport.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

// Times how long each page class takes to build, constructor and FormCreate() together, on five
// throwaway instances, and prints the fastest pass. runPagesProbe() does this for one class after
// another and then ends the event loop.
template <typename T> void timePage(PageRegistry& registry, const char* name)
{
    qint64 best = std::numeric_limits<qint64>::max();
    qint64 bestCreate = 0;
    for (int i = 0; i < 5; ++i) {
        const qint64 before = monotonicNs();
        // Owned here and not entered in the registry; it is destroyed when the pass ends, after
        // the last clock reading, so its destruction is not timed.
        auto page = std::make_unique<T>(registry);
        const qint64 built = monotonicNs();
        page->FormCreate();
        const qint64 after = monotonicNs();
        // Both numbers come from the same pass: 9 ms with 4 in FormCreate(), then 8 ms with 5,
        // reports 8 and 5.
        if (after - before < best) {
            best = after - before;
            bestCreate = after - built;
        }
    }
    std::printf("page %s %lld %lld\n", name, static_cast<long long>(best),
                static_cast<long long>(bestCreate));
    std::fflush(stdout);
}

} // namespace

void runPagesProbe(PageRegistry& pages)
{
    timePage<TfmPrepear1>(pages, "fmPrepear1");
    timePage<TfmOnExit>(pages, "fmOnExit");
    timePage<TfmExit>(pages, "fmExit");
    timePage<TfmInstall1>(pages, "fmInstall1");
    timePage<TfmInstall2>(pages, "fmInstall2");
    timePage<TfmInstall3>(pages, "fmInstall3");
    timePage<TfmInstall4>(pages, "fmInstall4");
    timePage<TfmInstall5>(pages, "fmInstall5");
    timePage<TfmInstall>(pages, "fmInstall");
    timePage<TfmReboot>(pages, "fmReboot");
    timePage<TfmEnd>(pages, "fmEnd");
    timePage<TfmFreeSpace>(pages, "fmFreeSpace");
    // Takes effect only while the event loop is running, so the probe has to be called from inside
    // it.
    QCoreApplication::exit(0);
}
