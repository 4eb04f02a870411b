// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/UInstallation.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "pages/UOnExit.h"
#include "pages/UReboot.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TProgressBar.h"

#include <QPushButton>
#include <QTimer>

// Drives a progress window from a repeating 100 ms timer. Showing the page starts the timer, a
// tick moves the bar one step, and after two fills of 100 steps control passes to the restart
// question, nominally 20 seconds later. Cancelling and closing both go through confirmAbortPaused,
// which itself swaps the pages on Yes.
TfmInstall::TfmInstall(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmInstall"), QStringLiteral("Установка Telvaro Brevix 2000"),
                      QSize(370, 118), TFrameStyle::SingleCloseMinimize})
{
    Image1 = new TImage(client(), QStringLiteral("Image1"), QRect(0, 0, 369, 121),
                        QStringLiteral(":/pictures/fmInstall.bmp"));
    // Opaque, so that once shown it covers the status line of the picture.
    Label1 = new TLabel(client(), QStringLiteral("Label1"), QRect(9, 75, 168, 13),
                        QStringLiteral("Установка Telvaro Brevix 2000..."));
    Label1->hide();
    Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("Отмена"), QRect(284, 91, 82, 24));
    Button1->setDefault(true);
    ProgressBar1 = new TProgressBar(client(), QStringLiteral("ProgressBar1"), QRect(9, 94, 266, 18));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Timer1 = addTimer(QStringLiteral("Timer1"), 100);

    connect(Button1, &QPushButton::clicked, this, &TfmInstall::Button1Click);
    connect(Timer1, &QTimer::timeout, this, &TfmInstall::Timer1Timer);
}

void TfmInstall::FormCreate()
{
    applyPictureRule(Image1, {1, 1});
}

void TfmInstall::FormShow()
{
    Timer1->start();
    Page::FormShow();
}

void TfmInstall::Timer1Timer()
{
    ++ProgressTicks;
    ProgressBar1->setValue(ProgressTicks);
    // The bar is drawn at 100 before the counter returns to 0, so the next tick draws 1. Tick 100
    // makes ProgressPasses 1 and tick 200 makes it 2.
    if (ProgressTicks == 100) {
        ProgressTicks = 0;
        Label1->show();
        ++ProgressPasses;
    }
    if (ProgressPasses == 2) {
        // Stopped before the page hides, or later ticks would go on counting behind the restart
        // question.
        Timer1->stop();
        Hide();
        registry().fmReboot()->Show();
    }
}

void TfmInstall::Button1Click()
{
    confirmAbortPaused(this, Timer1);
}

void TfmInstall::FormClose(TCloseAction& action)
{
    // True means the setup goes on, so the close is refused.
    if (confirmAbortPaused(this, Timer1))
        action = TCloseAction::None;
}
