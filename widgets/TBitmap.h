// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QString>

// The compiled-in bitmaps are uncompressed Windows DIBs of 4, 8 or 24 bits
// per pixel. They are decoded here straight from the program image, in one
// pass: Qt's general reader goes through a device line by line and costs
// several times as much, once per picture of every page created.

// Decodes a DIB file with a BITMAPINFOHEADER or larger, uncompressed, of 4
// or 8 bits with a palette or of 24 bits, into an image of the formats
// Qt's own reader gives (Indexed8 or RGB32). Returns a null image for
// anything else, truncated or inconsistent data included.
QImage decodeBitmap(QByteArrayView file);

// The colour of one pixel of a file decodeBitmap takes, read without
// decoding the rest; invalid where the header is refused, for a point
// outside the picture and for an index past the palette.
QColor bitmapPixel(QByteArrayView file, QPoint point);

// Where the compiled-in image-list and icon bitmaps are clear, they are
// fuchsia, a colour none of their pictures uses.
constexpr QRgb MaskColour = qRgb(255, 0, 255);

// The image with every pixel of `key`'s colour (whatever its alpha) made
// fully transparent: the classic transparent colour of pictures, image lists
// and icons. A palette image is keyed through its palette.
QImage clearedColourKey(const QImage& image, const QColor& key);

// The bitmap resource at path; kinds decodeBitmap does not take are left to
// Qt's reader.
QImage loadBitmap(const QString& path);
