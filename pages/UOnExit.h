// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

class QPushButton;
class QTimer;
class TImage;

// The abort question, shown modally by ConfirmAbort.
class TfmOnExit final : public Page {
    Q_OBJECT

public:
    explicit TfmOnExit(PageRegistry& registry);

    void FormCreate() override;
    void Button1Click();
    void Button2Click();

    // The answer of the last question: true when it was Yes (abort).
    bool AbortConfirmed = false;

    TImage* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};

// Asks whether to abort the setup. On Yes hides the asking page and shows the
// abort message. Returns whether the setup goes on.
bool ConfirmAbort(Page* page);

// How a timed page asks: its timer stands still while the question is open
// and runs again, with a full interval, only if the setup goes on.
bool confirmAbortPaused(Page* page, QTimer* timer);
