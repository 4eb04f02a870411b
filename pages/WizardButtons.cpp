// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/WizardButtons.h"

#include "widgets/TPage.h"

#include <QPushButton>

// Creates the four wizard buttons at fixed places and returns them for the caller to connect.
// Creation order differs from the left-to-right order on screen, which is help, cancel, back,
// next.
WizardButtons addWizardButtons(TPage* page, const QString& nextCaption)
{
    QPushButton* next = page->addButton(QStringLiteral("btnNext"), nextCaption, QRect(508, 379, 82, 25));
    next->setDefault(true);
    QPushButton* back =
        page->addButton(QStringLiteral("btnBack"), QStringLiteral("<< &Назад"), QRect(420, 379, 82, 25));
    QPushButton* help =
        page->addButton(QStringLiteral("btnHelp"), QStringLiteral("&Справка"), QRect(182, 379, 82, 25));
    QPushButton* cancel =
        page->addButton(QStringLiteral("btnCancel"), QStringLiteral("Отмена"), QRect(270, 379, 82, 25));
    // All four have the same type, so the compiler would not notice a swap; callers unpack them by
    // position.
    return {next, back, help, cancel};
}
