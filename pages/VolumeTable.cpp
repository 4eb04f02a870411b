// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/VolumeTable.h"

#include "widgets/TBitmap.h"
#include "widgets/TListView.h"

#include <QImage>
#include <QPixmap>

// Builds a fixed table of two volumes for the pages that list them. createVolumeTable makes the
// columns, and addVolumeRows then fills them, giving both rows one icon made by driveImage.
QIcon driveImage()
{
    return QIcon(
        QPixmap::fromImage(clearedColourKey(loadBitmap(QStringLiteral(":/images/drive.bmp")), MaskColour)));
}

TListView* createVolumeTable(QWidget* page, const QRect& geometry)
{
    auto* table = new TListView(page, QStringLiteral("ListView1"), geometry);
    table->addColumn(QStringLiteral("Том"), 100);
    table->addColumn(QStringLiteral("Емкость"), 83);
    table->addColumn(QStringLiteral("Доступно"), 71);
    table->addColumn(QStringLiteral("Нужно"), 71);
    table->addColumn(QStringLiteral("Разница"), 71);
    return table;
}

void addVolumeRows(TListView* table)
{
    const QIcon drive = driveImage();
    // The first text goes under the first column and the other four follow in column order. The
    // difference is typed in, not computed: 1234 - 241 = 993 here and 0 - 241 = -241 below, so a
    // changed figure needs its difference changed too.
    table->addItem(QStringLiteral("C:"),
                   {QStringLiteral("12 Гбайт"), QStringLiteral("1234 Мбайт"), QStringLiteral("241 Мбайт"),
                    QStringLiteral("993 Мбайт")},
                   drive);
    table->addItem(QStringLiteral("D:"),
                   {QStringLiteral("512 Мбайт"), QStringLiteral("0 Мбайт"), QStringLiteral("241 Мбайт"),
                    QStringLiteral("-241 Мбайт")},
                   drive);
}
