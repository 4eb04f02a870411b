// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/UInstall1.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "pages/UInstall2.h"
#include "pages/UOnExit.h"
#include "pages/WizardButtons.h"
#include "widgets/TImage.h"

#include <QPushButton>
#include <QTimer>

// Shows a picture with Next, Back and Help disabled, then moves on by timer to the next page.
// Cancel and the close box both go through confirmAbortPaused, which is handed the timer along
// with the page.
TfmInstall1::TfmInstall1(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmInstall1"), QStringLiteral("Установка Telvaro Brevix 2000"),
                      QSize(596, 407), TFrameStyle::SingleCloseMinimize})
{
    imgInstall1 = new TImage(client(), QStringLiteral("imgInstall1"), QRect(0, 0, 593, 377),
                             QStringLiteral(":/pictures/fmInstall1.bmp"));
    std::tie(btnNext, btnBack, btnHelp, btnCancel) = addWizardButtons(this);
    btnNext->setEnabled(false);
    btnBack->setEnabled(false);
    btnHelp->setEnabled(false);
    Timer1 = addTimer(QStringLiteral("Timer1"), 3000);

    connect(btnCancel, &QPushButton::clicked, this, &TfmInstall1::btnCancelClick);
    connect(Timer1, &QTimer::timeout, this, &TfmInstall1::Timer1Timer);
}

void TfmInstall1::FormCreate()
{
    applyPictureRule(imgInstall1, {287, 258});
}

void TfmInstall1::Timer1Timer()
{
    // A QTimer repeats by default; left running, it would hide and show the pages again every 3000
    // milliseconds.
    Timer1->stop();
    Hide();
    registry().fmInstall2()->Show();
}

void TfmInstall1::btnCancelClick()
{
    confirmAbortPaused(this, Timer1);
}

void TfmInstall1::FormClose(TCloseAction& action)
{
    // A true result turns the close into None; otherwise the action stays as the caller set it.
    if (confirmAbortPaused(this, Timer1))
        action = TCloseAction::None;
}
