// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

class QPushButton;
class QTimer;
class TImage;
class TLabel;
class TProgressBar;

// The progress window: its bar fills twice from a 100 ms timer, and then the
// restart question follows.
class TfmInstall final : public Page {
    Q_OBJECT

public:
    explicit TfmInstall(PageRegistry& registry);

    void FormCreate() override;
    void Button1Click();
    void Timer1Timer();

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // Ticks of the current pass, and passes completed.
    int ProgressTicks = 0;
    int ProgressPasses = 0;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
};
