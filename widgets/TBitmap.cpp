// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TBitmap.h"

#include "widgets/ResourceData.h"

#include <QtEndian>

#include <cstring>
#include <optional>

namespace {

// Every header field read below lies within these 54 bytes, so one size check covers all the
// reads. The info header may declare a larger size, but not a smaller one.
constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype InfoHeaderSize = 40;
// Larger than any picture a setup page has; keeps the sizes below far from
// overflow whatever the header says.
constexpr qint64 MaxSide = 1 << 14;

// Header fields; the callers have checked that the file holds them.
quint32 u32(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.data() + at);
}

quint16 u16(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.data() + at);
}

// Where the parts of a DIB file lie, once its header has been checked.
struct DibLayout {
    qint64 width = 0;
    qint64 height = 0;
    int depth = 0;
    bool bottomUp = true;
    qint64 stride = 0;
    qint64 pixelOffset = 0;
    qint64 paletteOffset = 0;
    qint64 colours = 0;

    // Turns a picture row, counted from the top, into its place in the file. In a bottom-up file
    // of height 3, row 0 lies two strides past pixelOffset and row 2 right at it.
    qint64 lineOffset(qint64 y) const { return pixelOffset + stride * (bottomUp ? height - 1 - y : y); }
};

// Does all the bounds checking for both readers: once it returns a layout, every row and palette
// entry lies inside the file. Only the pixel values remain unchecked, as they may still point past
// a short palette.
std::optional<DibLayout> parseDib(QByteArrayView file)
{
    if (file.size() < FileHeaderSize + InfoHeaderSize || file[0] != 'B' || file[1] != 'M')
        return {};
    DibLayout dib;
    dib.pixelOffset = u32(file, 10);
    const qint64 headerSize = u32(file, 14);
    dib.width = qint32(u32(file, 18));
    // A negative height marks rows stored from the top down. Widening to 64 bits first keeps the
    // negation below from overflowing even for the lowest 32-bit value.
    const qint64 signedHeight = qint32(u32(file, 22));
    const int planes = u16(file, 26);
    dib.depth = u16(file, 28);
    const quint32 compression = u32(file, 30);
    const qint64 coloursUsed = u32(file, 46);
    dib.bottomUp = signedHeight > 0;
    dib.height = dib.bottomUp ? signedHeight : -signedHeight;

    if (headerSize < InfoHeaderSize || planes != 1 || compression != 0)
        return {};
    if (dib.depth != 4 && dib.depth != 8 && dib.depth != 24)
        return {};
    if (dib.width <= 0 || dib.height <= 0 || dib.width > MaxSide || dib.height > MaxSide)
        return {};

    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 words, so 16 bytes of which 15 hold pixels.
    dib.stride = (dib.width * dib.depth + 31) / 32 * 4;
    // The last row must be there with its padding too, and the pixels may not start inside the
    // headers.
    if (dib.pixelOffset < FileHeaderSize + headerSize ||
        dib.pixelOffset + dib.stride * dib.height > file.size())
        return {};
    if (dib.depth == 24)
        return dib;

    const qint64 maxColours = qint64(1) << dib.depth;
    // A count of zero means a full palette, 16 or 256 entries. With 4 bits and a 40-byte header
    // the pixels then start at byte 118 or later.
    dib.colours = coloursUsed == 0 ? maxColours : coloursUsed;
    dib.paletteOffset = FileHeaderSize + headerSize;
    if (dib.colours > maxColours || dib.paletteOffset + dib.colours * 4 > dib.pixelOffset)
        return {};
    return dib;
}

} // namespace

QImage decodeBitmap(QByteArrayView file)
{
    const std::optional<DibLayout> layout = parseDib(file);
    if (!layout)
        return {};
    const qint64 width = layout->width;
    const qint64 height = layout->height;
    const int depth = layout->depth;

    const auto* bytes = reinterpret_cast<const uchar*>(file.data());
    const auto sourceLine = [&](qint64 y) { return bytes + layout->lineOffset(y); };

    QImage image;
    if (depth == 24) {
        image = QImage(int(width), int(height), QImage::Format_RGB32);
        for (qint64 y = 0; y < height; ++y) {
            const uchar* in = sourceLine(y);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
            // Pixels are stored blue first, hence the reversed indices. The pointer is taken
            // afresh for each row, which skips the padding.
            for (qint64 x = 0; x < width; ++x, in += 3)
                out[x] = qRgb(in[2], in[1], in[0]);
        }
    } else {
        const qint64 maxColours = qint64(1) << depth;
        const qint64 colours = layout->colours;
        QList<QRgb> table(colours);
        for (qint64 i = 0; i < colours; ++i) {
            // Entries take four bytes, of which the fourth is ignored; qRgb makes each colour
            // opaque.
            const uchar* entry = bytes + layout->paletteOffset + i * 4;
            table[i] = qRgb(entry[2], entry[1], entry[0]);
        }

        image = QImage(int(width), int(height), QImage::Format_Indexed8);
        for (qint64 y = 0; y < height; ++y) {
            const uchar* in = sourceLine(y);
            uchar* out = image.scanLine(int(y));
            if (depth == 8) {
                std::memcpy(out, in, size_t(width));
                continue;
            }
            // The high half of a byte is the left pixel. At width 5 this loop writes pixels 0 to 3
            // from two bytes, and the step after it takes pixel 4 from the high half of the third.
            for (qint64 x = 0; x + 1 < width; x += 2, ++in) {
                out[x] = *in >> 4;
                out[x + 1] = *in & 0x0f;
            }
            if (width % 2)
                out[width - 1] = *in >> 4;
        }
        // A short palette leaves indices that would read outside the colour
        // table; such a file is not one of ours.
        if (colours < maxColours) {
            for (qint64 y = 0; y < height; ++y) {
                const uchar* line = image.constScanLine(int(y));
                // Stops at the width, since the bytes that pad the image's own lines were never
                // written.
                for (qint64 x = 0; x < width; ++x) {
                    if (line[x] >= colours)
                        return {};
                }
            }
        }
        image.setColorTable(table);
    }
    // A resolution of zero or below leaves the image's default in place.
    const qint32 xPerMetre = qint32(u32(file, 38));
    const qint32 yPerMetre = qint32(u32(file, 42));
    if (xPerMetre > 0)
        image.setDotsPerMeterX(xPerMetre);
    if (yPerMetre > 0)
        image.setDotsPerMeterY(yPerMetre);
    return image;
}

QColor bitmapPixel(QByteArrayView file, QPoint point)
{
    const std::optional<DibLayout> layout = parseDib(file);
    if (!layout || point.x() < 0 || point.y() < 0 || point.x() >= layout->width ||
        point.y() >= layout->height)
        return {};
    const auto* line = reinterpret_cast<const uchar*>(file.data()) + layout->lineOffset(point.y());
    if (layout->depth == 24) {
        const uchar* in = line + point.x() * 3;
        return QColor(in[2], in[1], in[0]);
    }
    // For 4 bits, points 2 and 3 share byte 1: if it is 0x5A, the even one shifts down to 5 and
    // the odd one masks to 10.
    const int index =
        layout->depth == 8 ? line[point.x()] : line[point.x() / 2] >> (point.x() % 2 ? 0 : 4) & 0x0f;
    // Refuses just this pixel, whereas decodeBitmap gives up the whole picture for one such index.
    if (index >= layout->colours)
        return {};
    const uchar* entry = reinterpret_cast<const uchar*>(file.data()) + layout->paletteOffset + index * 4;
    return QColor(entry[2], entry[1], entry[0]);
}

QImage loadBitmap(const QString& path)
{
    const QImage image = decodeBitmap(resourceData(path));
    return image.isNull() ? QImage(path) : image;
}

QImage clearedColourKey(const QImage& image, const QColor& key)
{
    // Alpha is forced to opaque here and in both comparisons, so the key's own alpha plays no
    // part.
    const QRgb opaqueKey = key.rgb() | 0xff000000u;
    if (image.format() == QImage::Format_Indexed8) {
        // Clearing the key's palette entries clears every pixel of that colour.
        QImage keyed = image;
        QList<QRgb> colours = keyed.colorTable();
        for (QRgb& colour : colours) {
            if ((colour | 0xff000000u) == opaqueKey)
                colour = 0;
        }
        keyed.setColorTable(colours);
        // Converting after the palette change is what carries the cleared entries into the pixels.
        return std::move(keyed).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = keyed.width();
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((line[x] | 0xff000000u) == opaqueKey)
                line[x] = 0;
        }
    }
    return keyed;
}
