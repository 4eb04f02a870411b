// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

class QPushButton;
class QTimer;
class TImage;
class TLabel;

// The preparation window: the main window, shown for three seconds from the
// moment it is created.
class TfmPrepear1 final : public Page {
    Q_OBJECT

public:
    explicit TfmPrepear1(PageRegistry& registry);

    void FormCreate() override;
    void Button1Click();
    void Timer1Timer();

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void FormClose(TCloseAction& action) override;
};
