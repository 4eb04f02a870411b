// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/UFreeSpace.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "pages/VolumeTable.h"
#include "widgets/TImage.h"
#include "widgets/TListView.h"

#include <QPushButton>

// Shows a table of volumes over a picture, at a fixed place on the screen, until OK closes it. The
// constructor creates the table, and FormCreate adds its rows and makes the picture's background
// transparent, so the two must run in that order. OK just calls Close, without ending the program
// or asking to abort.
TfmFreeSpace::TfmFreeSpace(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmFreeSpace"), QStringLiteral("Недостаточно места на диске"),
                      QSize(426, 251), TFrameStyle::DialogClose, TPlacement::Fixed, QPoint(308, 214)})
{
    Image1 = new TImage(client(), QStringLiteral("Image1"), QRect(0, 0, 425, 249),
                        QStringLiteral(":/pictures/fmFreeSpace.bmp"));
    ListView1 = createVolumeTable(client(), QRect(14, 82, 400, 131));
    Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("OK"), QRect(173, 224, 82, 24));
    Button1->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, &TfmFreeSpace::Button1Click);
}

void TfmFreeSpace::FormCreate()
{
    applyPictureRule(Image1, {1, 1});
    addVolumeRows(ListView1);
}

void TfmFreeSpace::Button1Click()
{
    Close();
}
