// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/Page.h"

#include "app/ApplicationTitle.h"
#include "app/PageRegistry.h"

#include <QTimer>

// Links a window to the application title: a new page takes the current title as its icon text,
// and FormShow makes the page's caption the title. Timers from addTimer come back stopped and
// belong to the page.
Page::Page(PageRegistry& registry, const TPageDescription& description)
    : TPage(description)
    , m_registry(registry)
{
    setWindowIconText(registry.title().text());
}

void Page::FormShow()
{
    m_registry.title().set(caption());
}

QTimer* Page::addTimer(const QString& name, int interval)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    return timer;
}
