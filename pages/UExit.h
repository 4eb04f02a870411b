// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

class QPushButton;
class TImage;

// The abort message; its OK and its close box end the program.
class TfmExit final : public Page {
    Q_OBJECT

public:
    explicit TfmExit(PageRegistry& registry);

    void FormCreate() override;
    void Button1Click();

    TImage* Image1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void FormClose(TCloseAction& action) override;
};
