// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

class QPushButton;
class TImage;
class TListView;

// The disk-space dialog, shown modally by the destination page.
class TfmFreeSpace final : public Page {
    Q_OBJECT

public:
    explicit TfmFreeSpace(PageRegistry& registry);

    void FormCreate() override;
    void Button1Click();

    TImage* Image1 = nullptr;
    TListView* ListView1 = nullptr;
    QPushButton* Button1 = nullptr;
};
