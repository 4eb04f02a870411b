// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <tuple>

class QPushButton;
class TPage;

// The bottom button row of the large wizard pages, created in its tab order:
// btnNext (the default button), btnBack, btnHelp, btnCancel.
using WizardButtons = std::tuple<QPushButton*, QPushButton*, QPushButton*, QPushButton*>;

WizardButtons addWizardButtons(TPage* page, const QString& nextCaption = QStringLiteral("&Далее >>"));
