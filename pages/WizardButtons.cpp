#include "pages/WizardButtons.h"

#include "widgets/TPage.h"

#include <QPushButton>

TWizardButtons AddWizardButtons(TPage* page, const QString& nextCaption)
{
    TWizardButtons buttons;
    buttons.btnNext = page->addButton(QStringLiteral("btnNext"), nextCaption, QRect(508, 379, 82, 25));
    buttons.btnNext->setDefault(true);
    buttons.btnBack =
        page->addButton(QStringLiteral("btnBack"), QStringLiteral("<< &Назад"), QRect(420, 379, 82, 25));
    buttons.btnHelp =
        page->addButton(QStringLiteral("btnHelp"), QStringLiteral("&Справка"), QRect(182, 379, 82, 25));
    buttons.btnCancel =
        page->addButton(QStringLiteral("btnCancel"), QStringLiteral("Отмена"), QRect(270, 379, 82, 25));
    return buttons;
}
