// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/TPage.h"

class PageRegistry;
class QTimer;

// A setup page: a classic window of a page set, through which its handlers
// reach the other pages. Shown, it follows the title rule: its caption
// becomes the application title that the task bar shows.
class Page : public TPage {
    Q_OBJECT

public:
    Page(PageRegistry& registry, const TPageDescription& description);

    PageRegistry& registry() const { return m_registry; }

protected:
    void FormShow() override;

    // A message-loop timer of the page, as its form describes one: named,
    // firing every `interval` milliseconds once started, and precise, so
    // that the timed screens and the progress keep their length.
    QTimer* addTimer(const QString& name, int interval);

private:
    PageRegistry& m_registry;
};
