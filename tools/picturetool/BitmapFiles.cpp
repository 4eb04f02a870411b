// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BitmapFiles.h"

#include "Palette.h"

#include <QtEndian>

namespace {

// Little-endian field writer.
class Writer final {
public:
    void u8(int value) { m_data.append(char(value & 0xff)); }
    void u16(int value) { put<quint16>(quint16(value)); }
    void u32(quint32 value) { put<quint32>(value); }
    const QByteArray& data() const { return m_data; }

private:
    // Converts explicitly, so the byte order does not depend on the host: the quint16 0x0102 is
    // appended as 02 01.
    template <typename T> void put(T value)
    {
        char bytes[sizeof(T)];
        qToLittleEndian<T>(value, bytes);
        m_data.append(bytes, sizeof(T));
    }

    QByteArray m_data;
};

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int PaletteSize = 16 * 4;
// 96 dots per inch.
constexpr quint32 PixelsPerMetre = 3780;

// Bytes in one row, rounded up to a multiple of four as BMP requires. Ten pixels at 4 bits are 40
// bits, and (40 + 31) / 32 * 4 gives 8 bytes.
int rowBytes(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

void infoHeader(Writer& out, int width, int height, int bitsPerPixel, quint32 imageBytes, int coloursUsed)
{
    out.u32(InfoHeaderSize);
    out.u32(quint32(width));
    // A positive height declares the rows bottom-up, which is why the pixel loops run from the
    // last line to the first.
    out.u32(quint32(height));
    out.u16(1);
    out.u16(bitsPerPixel);
    out.u32(0); // uncompressed
    out.u32(imageBytes);
    out.u32(PixelsPerMetre);
    out.u32(PixelsPerMetre);
    out.u32(quint32(coloursUsed));
    out.u32(0);
}

void palette(Writer& out)
{
    // Entries are stored blue, green, red, zero. The offsets are computed from PaletteSize, so
    // Pal::colours() has to yield exactly 16 colours.
    for (QRgb colour : Pal::colours()) {
        out.u8(qBlue(colour));
        out.u8(qGreen(colour));
        out.u8(qRed(colour));
        out.u8(0);
    }
}

// Rows bottom-up, two pixels a byte, high nibble first.
void pixels4(Writer& out, const QImage& indices)
{
    const int stride = rowBytes(indices.width(), 4);
    for (int y = indices.height() - 1; y >= 0; --y) {
        // Reads one byte per pixel, so the image must be in an 8-bit indexed format.
        const uchar* line = indices.constScanLine(y);
        QByteArray row(stride, '\0');
        for (int x = 0; x < indices.width(); ++x) {
            const int nibble = line[x] & 0x0f;
            // Even x fills the high nibble and odd x the low one: indices 3 and 10 become 0x3A.
            // With an odd width the last low nibble stays zero.
            row[x / 2] = char(uchar(row[x / 2]) | (x % 2 == 0 ? nibble << 4 : nibble));
        }
        for (char byte : row)
            out.u8(byte);
    }
}

} // namespace

QByteArray encodeBmp4(const QImage& indices)
{
    const quint32 imageBytes = quint32(rowBytes(indices.width(), 4) * indices.height());
    // Pixels start after both headers and the palette, at 14 + 40 + 64 = 118.
    const quint32 offset = FileHeaderSize + InfoHeaderSize + PaletteSize;
    Writer out;
    out.u8('B');
    out.u8('M');
    out.u32(offset + imageBytes);
    out.u32(0);
    out.u32(offset);
    infoHeader(out, indices.width(), indices.height(), 4, imageBytes, 16);
    palette(out);
    pixels4(out, indices);
    return out.data();
}

QByteArray encodeBmp24(const QImage& image)
{
    // RGB32 stores one QRgb per pixel, which the cast of the scan line below relies on.
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    const int stride = rowBytes(source.width(), 24);
    const quint32 imageBytes = quint32(stride * source.height());
    const quint32 offset = FileHeaderSize + InfoHeaderSize;
    Writer out;
    out.u8('B');
    out.u8('M');
    out.u32(offset + imageBytes);
    out.u32(0);
    out.u32(offset);
    infoHeader(out, source.width(), source.height(), 24, imageBytes, 0);
    for (int y = source.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            out.u8(qBlue(line[x]));
            out.u8(qGreen(line[x]));
            out.u8(qRed(line[x]));
        }
        // Fills the row up to the stride: three pixels take 9 bytes, so three zeros follow to
        // reach 12.
        for (int pad = source.width() * 3; pad < stride; ++pad)
            out.u8(0);
    }
    return out.data();
}

// Writes the whole directory first, then the images in the same order. Each entry holds the size
// and offset of its image, so both are computed before any pixel is written, and the second loop
// must emit exactly that many bytes.
QByteArray encodeIco4(const QVector<IconImage>& images)
{
    constexpr int DirectorySize = 6;
    constexpr int EntrySize = 16;
    // Colour rows plus one-bit mask rows, each padded separately. A 16 x 16 icon takes (8 + 4) *
    // 16 = 192 bytes, or 296 with its header and palette.
    const auto imageBytes = [](const IconImage& image) {
        const int height = image.indices.height();
        return quint32((rowBytes(image.indices.width(), 4) + rowBytes(image.indices.width(), 1)) * height);
    };

    Writer out;
    out.u16(0);
    out.u16(1); // icon
    out.u16(quint16(images.size()));
    // The first image follows the directory: with two images that is 6 + 2 * 16 = 38.
    quint32 offset = DirectorySize + EntrySize * quint32(images.size());
    for (const IconImage& image : images) {
        const quint32 resourceBytes = InfoHeaderSize + PaletteSize + imageBytes(image);
        // The field is one byte, so a width of 256 is written as 0, which is how the icon format
        // expresses 256.
        out.u8(image.indices.width());
        out.u8(image.indices.height());
        out.u8(16);
        out.u8(0);
        out.u16(1);
        out.u16(4);
        out.u32(resourceBytes);
        out.u32(offset);
        offset += resourceBytes;
    }

    for (const IconImage& image : images) {
        const QImage& indices = image.indices;
        const QImage& transparent = image.transparent;
        const int width = indices.width();
        const int height = indices.height();
        const int maskStride = rowBytes(width, 1);
        // The height of an icon image counts colour image and mask together.
        infoHeader(out, width, height * 2, 4, imageBytes(image), 16);
        palette(out);

        // Transparent pixels are black in the colour image, so that the usual
        // AND-then-XOR drawing leaves the background untouched.
        QImage colour = indices.copy();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The mask is read at the same coordinates as the colour image, so it must be an
                // indexed image covering at least the same area.
                if (transparent.pixelIndex(x, y) != 0)
                    colour.scanLine(y)[x] = Pal::Black;
            }
        }
        pixels4(out, colour);
        for (int y = height - 1; y >= 0; --y) {
            QByteArray row(maskStride, '\0');
            for (int x = 0; x < width; ++x) {
                // A set mask bit keeps the background. The leftmost pixel is the highest bit, so x
                // = 10 sets 0x20 in byte 1.
                if (transparent.pixelIndex(x, y) != 0)
                    row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
            }
            for (char byte : row)
                out.u8(byte);
        }
    }
    return out.data();
}
