// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Palette.h"

namespace Pal {

// Holds the sixteen colours and converts between colours and their indices, in both directions. A
// colour's position in the table must equal its Pal::Index value, since rgb() looks colours up by
// position and toPaletteIndices hands the same table to the images it makes.
const QVector<QRgb>& colours()
{
    static const QVector<QRgb> table = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return table;
}

QRgb rgb(int index)
{
    // The index must lie between 0 and 15.
    return colours().at(index);
}

int indexOf(QRgb colour)
{
    // Alpha is ignored: 0x00ff00ff still finds Fuchsia, 13.
    const QRgb opaque = colour | 0xff000000u;
    const QVector<QRgb>& table = colours();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i) == opaque)
            return i;
    }
    return -1;
}

} // namespace Pal

QImage toPaletteIndices(const QImage& image, QString* error)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage indices(source.size(), QImage::Format_Indexed8);
    indices.setColorTable(Pal::colours());
    for (int y = 0; y < source.height(); ++y) {
        // RGB32 stores one QRgb per pixel, so a row can be read as an array.
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indices.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const int index = Pal::indexOf(in[x]);
            // Stops at the first foreign colour, row by row. MenuHighlight is one such colour.
            if (index < 0) {
                if (error)
                    *error = QStringLiteral("pixel (%1, %2) is #%3, not a palette colour")
                                 .arg(x)
                                 .arg(y)
                                 .arg(in[x] & 0xffffffu, 6, 16, QLatin1Char('0'));
                return QImage();
            }
            out[x] = uchar(index);
        }
    }
    return indices;
}
