// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

// Writers for the three file kinds the program loads. They emit a fixed,
// complete header and no timestamps, so that the same image always gives the
// same bytes.

// 4 bits per pixel, the sixteen-colour palette. `indices` holds palette
// indices (Format_Indexed8, values 0 to 15).
QByteArray encodeBmp4(const QImage& indices);

// 24 bits per pixel, no palette.
QByteArray encodeBmp24(const QImage& image);

// One image of an icon: `indices` as for encodeBmp4; `transparent`
// (Format_Indexed8, same size) marks with a non-zero value the pixels that
// are not drawn.
struct IconImage {
    QImage indices;
    QImage transparent;
};

// An icon of one or more sizes, each a 4-bpp colour image and a 1-bpp
// transparency mask, in the order given.
QByteArray encodeIco4(const QVector<IconImage>& images);
