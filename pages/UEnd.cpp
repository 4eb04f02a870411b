// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/UEnd.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "widgets/TImage.h"

#include <QPushButton>

// Builds a small picture window with an OK button and ends the program from it. The constructor
// makes the controls, and FormCreate then keys out the picture's background, so Image1 must exist
// by then. OK and the close box both lead to the registry's Terminate, with no question asked.
TfmEnd::TfmEnd(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmEnd"), QStringLiteral("Установка Telvaro Brevix 2000"),
                      QSize(298, 92), TFrameStyle::DialogClose})
{
    Image1 = new TImage(client(), QStringLiteral("Image1"), QRect(0, 0, 305, 97),
                        QStringLiteral(":/pictures/fmEnd.bmp"));
    Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("OK"), QRect(109, 65, 81, 24));
    Button1->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, &TfmEnd::Button1Click);
}

void TfmEnd::FormCreate()
{
    applyPictureRule(Image1, {1, 1});
}

void TfmEnd::Button1Click()
{
    registry().Terminate();
}

void TfmEnd::FormClose(TCloseAction&)
{
    registry().Terminate();
}
