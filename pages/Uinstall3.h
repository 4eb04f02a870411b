// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

class QPushButton;
class QRadioButton;
class TImage;
class TLabel;
class TMemo;

// The licence page: the customer summary, the licence agreement and the
// choice to accept it or to decline and leave.
class TfmInstall3 final : public Page {
    Q_OBJECT

public:
    explicit TfmInstall3(PageRegistry& registry);

    void FormCreate() override;
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void RadioButton1Click();
    void RadioButton2Click();

    TImage* Image1 = nullptr;
    TLabel* lbName = nullptr;
    TLabel* lbIO = nullptr;
    TLabel* lbOrg = nullptr;
    TMemo* Memo1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void FormClose(TCloseAction& action) override;
};

// The licence agreement as the page shows it, one line a line.
QString licenceText();
