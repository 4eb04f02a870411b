#pragma once

#include <QString>

class QPushButton;
class TPage;

// The bottom button row of the large wizard pages, created in its tab order.
struct TWizardButtons {
    QPushButton* btnNext = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnCancel = nullptr;
};

TWizardButtons AddWizardButtons(TPage* page, const QString& nextCaption = QStringLiteral("&Далее >>"));
