// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/Uprepear1.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "pages/UInstall1.h"
#include "pages/UOnExit.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"

#include <QPushButton>
#include <QTimer>

// Shows the preparation window and hands over to the first install page when a 3000 ms timer
// fires. The timer starts in FormCreate, not on showing, and fires once because its handler stops
// it. Cancel pauses it through confirmAbortPaused, while a close request is refused without
// asking.
TfmPrepear1::TfmPrepear1(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmPrepear1"),
                      QStringLiteral("Kerbolt"),
                      QSize(378, 120),
                      TFrameStyle::DialogNoSystemMenu,
                      TPlacement::ScreenCenter,
                      {},
                      TPageIcon::None})
{
    Image1 = new TImage(client(), QStringLiteral("Image1"), QRect(5, 15, 41, 49),
                        QStringLiteral(":/pictures/fmPrepear1.bmp"));
    Label1 = new TLabel(client(), QStringLiteral("Label1"), QRect(48, 16, 159, 13),
                        QStringLiteral("Идет подготовка к установке..."));
    Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("Отмена"), QRect(293, 87, 75, 23));
    Button1->setDefault(true);
    Timer1 = addTimer(QStringLiteral("Timer1"), 3000);

    connect(Button1, &QPushButton::clicked, this, &TfmPrepear1::Button1Click);
    connect(Timer1, &QTimer::timeout, this, &TfmPrepear1::Timer1Timer);
}

void TfmPrepear1::FormCreate()
{
    Timer1->start();
    applyPictureRule(Image1, {1, 1});
}

void TfmPrepear1::Timer1Timer()
{
    Timer1->stop();
    Hide();
    registry().fmInstall1()->Show();
    // The next page's timer is started from here, once that page is on screen.
    registry().fmInstall1()->Timer1->start();
}

void TfmPrepear1::Button1Click()
{
    // No restarts the whole interval: a question opened after 2 seconds still leaves 3 seconds to
    // wait. On Yes the page is hidden by ConfirmAbort, so the result is not needed.
    confirmAbortPaused(this, Timer1);
}

void TfmPrepear1::FormClose(TCloseAction& action)
{
    // The main window has no close box and never closes.
    action = TCloseAction::None;
}
