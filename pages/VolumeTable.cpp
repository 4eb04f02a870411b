#include "pages/VolumeTable.h"

#include "widgets/TBitmap.h"
#include "widgets/TListView.h"

#include <QImage>
#include <QPixmap>

QIcon DriveImage()
{
    return QIcon(
        QPixmap::fromImage(clearedColourKey(LoadBitmap(QStringLiteral(":/images/drive.bmp")), MaskColour)));
}

TListView* CreateVolumeTable(QWidget* page, const QRect& geometry)
{
    auto* table = new TListView(page, QStringLiteral("ListView1"), geometry);
    table->addColumn(QStringLiteral("Том"), 100);
    table->addColumn(QStringLiteral("Емкость"), 83);
    table->addColumn(QStringLiteral("Доступно"), 71);
    table->addColumn(QStringLiteral("Нужно"), 71);
    table->addColumn(QStringLiteral("Разница"), 71);
    return table;
}

void AddVolumeRows(TListView* table)
{
    const QIcon drive = DriveImage();
    table->addItem(QStringLiteral("C:"),
                   {QStringLiteral("12 Гбайт"), QStringLiteral("1234 Мбайт"), QStringLiteral("241 Мбайт"),
                    QStringLiteral("993 Мбайт")},
                   drive);
    table->addItem(QStringLiteral("D:"),
                   {QStringLiteral("512 Мбайт"), QStringLiteral("0 Мбайт"), QStringLiteral("241 Мбайт"),
                    QStringLiteral("-241 Мбайт")},
                   drive);
}
