// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/UExit.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "widgets/TImage.h"

#include <QPushButton>

// Shows a message picture with an OK button and ends the program when it is dismissed. The
// constructor creates the picture that FormCreate later makes transparent, taking the colour at
// pixel (1, 1). Button1Click and FormClose both call Terminate on the registry, and FormClose
// leaves the close action as it was.
TfmExit::TfmExit(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmExit"), QStringLiteral("Telvaro Brevix 2000: отмена установки"),
                      QSize(365, 141), TFrameStyle::SingleCloseOnly})
{
    Image1 = new TImage(client(), QStringLiteral("Image1"), QRect(12, 10, 309, 79),
                        QStringLiteral(":/pictures/fmExit.bmp"));
    Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("OK"), QRect(143, 109, 80, 24));
    Button1->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, &TfmExit::Button1Click);
}

void TfmExit::FormCreate()
{
    applyPictureRule(Image1, {1, 1});
}

void TfmExit::Button1Click()
{
    registry().Terminate();
}

void TfmExit::FormClose(TCloseAction&)
{
    registry().Terminate();
}
