// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/UReboot.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "pages/UEnd.h"
#include "widgets/TImage.h"

#include <QPushButton>

// Shows the restart question and leads to the finish window by every route. Both buttons and the
// close request end in showFinish, so Yes and No differ in caption and place but not in effect.
// The window is hidden before the finish window is shown, which keeps the two from being on screen
// together.
TfmReboot::TfmReboot(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmReboot"), QStringLiteral("Сообщение программы установки"),
                      QSize(397, 178), TFrameStyle::DialogNoSystemMenu})
{
    Image1 = new TImage(client(), QStringLiteral("Image1"), QRect(0, -2, 393, 177),
                        QStringLiteral(":/pictures/fmReboot.bmp"));
    Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("Д&а"), QRect(81, 149, 82, 24));
    Button1->setDefault(true);
    Button2 = addButton(QStringLiteral("Button2"), QStringLiteral("&Нет"), QRect(243, 149, 82, 24));

    connect(Button1, &QPushButton::clicked, this, &TfmReboot::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfmReboot::Button2Click);
}

void TfmReboot::FormCreate()
{
    applyPictureRule(Image1, {1, 1});
}

void TfmReboot::Button1Click()
{
    showFinish();
}

void TfmReboot::Button2Click()
{
    showFinish();
}

// The action is left as the caller set it; showFinish has already hidden the window by then.
void TfmReboot::FormClose(TCloseAction&)
{
    showFinish();
}

void TfmReboot::showFinish()
{
    Hide();
    registry().fmEnd()->Show();
}
