// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

class QPushButton;
class TImage;

// The restart question. Whatever the answer, nothing is restarted and the
// finish window follows.
class TfmReboot final : public Page {
    Q_OBJECT

public:
    explicit TfmReboot(PageRegistry& registry);

    void FormCreate() override;
    void Button1Click();
    void Button2Click();

    TImage* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void FormClose(TCloseAction& action) override;

private:
    void showFinish();
};
