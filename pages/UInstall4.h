// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

class QPushButton;
class QTreeWidgetItem;
class TEdit;
class TImage;
class TListView;

// The destination page: the installation folder and the table of volumes.
// Next refuses the volume that lacks room by showing the disk-space dialog.
class TfmInstall4 final : public Page {
    Q_OBJECT

public:
    explicit TfmInstall4(PageRegistry& registry);

    void FormCreate() override;
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void ListView1Change(QTreeWidgetItem* item);

    TImage* Image1 = nullptr;
    TEdit* edPath = nullptr;
    QPushButton* Button1 = nullptr;
    TListView* ListView1 = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void FormClose(TCloseAction& action) override;
};
