// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

class QPushButton;
class QTimer;
class TImage;

// The start page: shown for three seconds, then the customer page follows.
class TfmInstall1 final : public Page {
    Q_OBJECT

public:
    explicit TfmInstall1(PageRegistry& registry);

    void FormCreate() override;
    void btnCancelClick();
    void Timer1Timer();

    TImage* imgInstall1 = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnCancel = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void FormClose(TCloseAction& action) override;
};
