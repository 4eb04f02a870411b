#pragma once

#include "widgets/TPage.h"

class QPushButton;
class QTimer;
class TImage;

// The start page: shown for three seconds, then the customer page follows.
class TfmInstall1 final : public TPage {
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
