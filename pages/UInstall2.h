// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

class QPushButton;
class TEdit;
class TImage;

// The customer information page: name, initials and organisation, carried
// to the licence page by Next.
class TfmInstall2 final : public Page {
    Q_OBJECT

public:
    explicit TfmInstall2(PageRegistry& registry);

    void FormCreate() override;
    void btnNextClick();
    void btnCancelClick();

    TImage* imgInstall2 = nullptr;
    TEdit* edName = nullptr;
    TEdit* edIO = nullptr;
    TEdit* edOrg = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void FormClose(TCloseAction& action) override;
};
