#include "pages/VolumeTable.h"

#include "widgets/TBitmap.h"
#include "widgets/TListView.h"

#include <QImage>
#include <QPixmap>

QIcon DriveImage()
{
    QImage image = LoadBitmap(QStringLiteral(":/images/drive.bmp")).convertToFormat(QImage::Format_ARGB32);
    const QRgb mask = qRgb(255, 0, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == mask)
                line[x] = 0;
        }
    }
    return QIcon(QPixmap::fromImage(image));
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
