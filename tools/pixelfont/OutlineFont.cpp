// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutlineFont.h"

#include <QHash>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <map>

namespace {

// Font units per strike pixel.
constexpr int Unit = 64;

// Big-endian reads that give 0 past the end, so that a damaged file yields
// an empty strike rather than a read outside the data.
template <typename T> T readBig(const QByteArray& data, qsizetype at)
{
    // A value that straddles the end counts as absent and reads as 0, never as the part that is
    // there. Offsets computed from a file's own fields can thus be passed in unchecked.
    if (at < 0 || at + qsizetype(sizeof(T)) > data.size())
        return 0;
    return qFromBigEndian<T>(data.constData() + at);
}

quint8 u8(const QByteArray& data, qsizetype at)
{
    return readBig<quint8>(data, at);
}

qint8 s8(const QByteArray& data, qsizetype at)
{
    return readBig<qint8>(data, at);
}

quint16 u16(const QByteArray& data, qsizetype at)
{
    return readBig<quint16>(data, at);
}

quint32 u32(const QByteArray& data, qsizetype at)
{
    return readBig<quint32>(data, at);
}

template <typename T> void putBig(QByteArray& data, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian<T>(value, bytes);
    data.append(bytes, sizeof(T));
}

// Narrowing to 16 bits keeps negative numbers in two's complement, so the same helper writes
// signed fields and coordinate steps: -64 becomes FF C0.
void put16(QByteArray& data, int value)
{
    putBig<quint16>(data, quint16(value));
}

void put32(QByteArray& data, quint32 value)
{
    putBig<quint32>(data, value);
}

// Overwrites a field in a table that is already there. A table too short to hold the field stays
// as it is and never grows, which matters for tables copied from the source font, whose length is
// not known here.
void set16(QByteArray& data, qsizetype at, int value)
{
    if (at + 2 > data.size())
        return;
    qToBigEndian<quint16>(quint16(value), data.data() + at);
}

void set32(QByteArray& data, qsizetype at, quint32 value)
{
    if (at + 4 > data.size())
        return;
    qToBigEndian<quint32>(value, data.data() + at);
}

// Adds the data as big-endian 32-bit words, wrapping at 32 bits. An incomplete last word would
// read as 0 and drop out of the sum, so callers pad the data to a multiple of four first.
quint32 checksum(const QByteArray& data)
{
    quint32 sum = 0;
    for (qsizetype at = 0; at < data.size(); at += 4)
        sum += u32(data, at);
    return sum;
}

// The tables of a TrueType file by tag; empty when the file is damaged.
QHash<QByteArray, QByteArray> readTables(const QByteArray& font)
{
    QHash<QByteArray, QByteArray> tables;
    const int count = u16(font, 4);
    for (int i = 0; i < count; ++i) {
        // The directory starts after a 12-byte header and has 16 bytes per table, with the tag
        // first, the offset at 8 and the length at 12. The entry of table 2 is at 12 + 32 = 44.
        const qsizetype entry = 12 + 16 * qsizetype(i);
        const quint32 offset = u32(font, entry + 8);
        const quint32 length = u32(font, entry + 12);
        // One entry that reaches past the end rejects the whole font. The caller then finds its
        // needed tables absent and returns an empty array.
        if (entry + 16 > font.size() || qsizetype(offset) + qsizetype(length) > font.size())
            return {};
        tables.insert(font.mid(entry, 4), font.mid(offset, length));
    }
    return tables;
}

struct Glyph {
    int advance = 0;
    int bearingX = 0; // from the origin to the bitmap's left edge
    int bearingY = 0; // from the baseline up to the bitmap's top edge
    int width = 0;
    int height = 0;
    QList<bool> pixels; // row by row from the top
};

// Metrics as an image or index table stores them, then the image itself.
qsizetype readMetrics(const QByteArray& data, qsizetype at, bool big, Glyph& glyph)
{
    glyph.height = u8(data, at);
    glyph.width = u8(data, at + 1);
    glyph.bearingX = s8(data, at + 2);
    glyph.bearingY = s8(data, at + 3);
    glyph.advance = u8(data, at + 4);
    // Big metrics have three more bytes, for vertical text, which are skipped. The result is where
    // the image starts when it directly follows its metrics.
    return at + (big ? 8 : 5);
}

void readImage(const QByteArray& data, qsizetype at, bool byteAligned, Glyph& glyph)
{
    glyph.pixels.fill(false, qsizetype(glyph.width) * glyph.height);
    const qsizetype rowBytes = (glyph.width + 7) / 8;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // Rows either start on a byte of their own or follow each other bit by bit. For width
            // 5, the pixel at x 1, y 2 is bit 17 when aligned (byte 2, mask 0x40) and bit 11 when
            // packed (byte 1, mask 0x10).
            const qsizetype bit = byteAligned ? y * rowBytes * 8 + x : qsizetype(y) * glyph.width + x;
            if (u8(data, at + bit / 8) & (0x80 >> (bit % 8)))
                glyph.pixels[qsizetype(y) * glyph.width + x] = true;
        }
    }
}

// Reads one glyph image of the given image format; false for formats that
// carry no bitmap of their own.
bool readGlyph(const QByteArray& ebdt, qsizetype at, int imageFormat, Glyph& glyph)
{
    switch (imageFormat) {
    case 1:
    case 2:
        // readMetrics runs while the arguments are evaluated, so the glyph has its width and
        // height before readImage sizes the pixels by them.
        readImage(ebdt, readMetrics(ebdt, at, false, glyph), imageFormat == 1, glyph);
        return true;
    case 6:
    case 7:
        readImage(ebdt, readMetrics(ebdt, at, true, glyph), imageFormat == 6, glyph);
        return true;
    }
    // Format 5 ends up here too: its metrics are in the index table, so readStrike reads it
    // without this function.
    return false;
}

struct Strike {
    int ascent = 0;
    int descent = 0; // negative: below the baseline
    // Keyed by glyph index. A glyph that the strike lacks has no entry, and the outline font later
    // gives it no contours and a zero advance.
    std::map<int, Glyph> glyphs;
};

bool readStrike(const QByteArray& eblc, const QByteArray& ebdt, int pixels, Strike& strike)
{
    const quint32 sizes = u32(eblc, 4);
    for (quint32 s = 0; s < sizes; ++s) {
        // The size records follow an 8-byte header, 48 bytes each. Byte 45 is the vertical pixels
        // per em, and the first record that matches is the one used.
        const qsizetype record = 8 + 48 * qsizetype(s);
        if (u8(eblc, record + 45) != pixels)
            continue;
        strike.ascent = s8(eblc, record + 16);
        strike.descent = s8(eblc, record + 17);
        const qsizetype array = u32(eblc, record);
        const quint32 subtables = u32(eblc, record + 8);
        for (quint32 k = 0; k < subtables; ++k) {
            const int first = u16(eblc, array + 8 * k);
            const int last = u16(eblc, array + 8 * k + 2);
            // The subtable's offset counts from the start of the index array, not from the start
            // of the table. The image offset read from its header counts from the start of EBDT.
            const qsizetype header = array + u32(eblc, array + 8 * k + 4);
            const int indexFormat = u16(eblc, header);
            const int imageFormat = u16(eblc, header + 2);
            const qsizetype images = u32(eblc, header + 4);
            for (int g = first; g <= last && g >= 0; ++g) {
                const int i = g - first;
                Glyph glyph;
                bool found = false;
                if (indexFormat == 1 || indexFormat == 3) {
                    const bool wide = indexFormat == 1;
                    // Formats 1 and 3 differ only in the size of their offsets, four bytes or two.
                    // An image ends where the next glyph's begins, so the list has one offset more
                    // than there are glyphs, and two equal offsets mean a glyph without an image.
                    const qsizetype entry = header + 8 + qsizetype(i) * (wide ? 4 : 2);
                    const qsizetype begin = wide ? u32(eblc, entry) : u16(eblc, entry);
                    const qsizetype end = wide ? u32(eblc, entry + 4) : u16(eblc, entry + 2);
                    found = end > begin && readGlyph(ebdt, images + begin, imageFormat, glyph);
                } else if (indexFormat == 2 && imageFormat == 5) {
                    // Here all glyphs of the range share one set of metrics and one image size, so
                    // the place of an image is a plain multiple: glyph 3 of the range starts at
                    // images + 3 * size.
                    const qsizetype size = u32(eblc, header + 8);
                    readMetrics(eblc, header + 12, true, glyph);
                    readImage(ebdt, images + size * i, false, glyph);
                    found = true;
                }
                if (found)
                    strike.glyphs[g] = glyph;
            }
        }
        // A strike of the right height from which no glyph could be read counts as missing. Later
        // records are not tried.
        return !strike.glyphs.empty();
    }
    return false;
}

// The period's bold system font: the regular strike with every set pixel
// repeated one pixel to its right, and every advance one pixel wider, so
// that the gap between two letters stays as it was.
Glyph emboldened(const Glyph& regular)
{
    Glyph bold = regular;
    bold.advance = regular.advance + 1;
    // A blank glyph such as a space has no pixels to repeat but still needs the wider advance,
    // which is set by now.
    if (regular.width == 0 || regular.height == 0)
        return bold;
    bold.width = regular.width + 1;
    bold.pixels.fill(false, qsizetype(bold.width) * bold.height);
    for (int y = 0; y < regular.height; ++y) {
        for (int x = 0; x < regular.width; ++x) {
            // The row 1 0 0 1 becomes 1 1 0 1 1. The copy of the last column falls into the column
            // added above, so x + 1 stays inside the row.
            if (regular.pixels[qsizetype(y) * regular.width + x]) {
                bold.pixels[qsizetype(y) * bold.width + x] = true;
                bold.pixels[qsizetype(y) * bold.width + x + 1] = true;
            }
        }
    }
    return bold;
}

// A name table holding the records of `name` with the given strings in
// place of theirs, in each record's own encoding.
QByteArray renamed(const QByteArray& name, const std::map<int, QString>& strings)
{
    struct Record {
        int platform, encoding, language, id;
        QByteArray text;
    };
    QList<Record> records;
    const int count = u16(name, 2);
    const qsizetype storage = u16(name, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 12 * qsizetype(i);
        Record r{u16(name, at), u16(name, at + 2), u16(name, at + 4), u16(name, at + 6), {}};
        // Texts lie in a shared area that starts at `storage`. The record gives the length at byte
        // 8 and the offset within that area at byte 10.
        r.text = name.mid(storage + u16(name, at + 10), u16(name, at + 8));
        const auto replaced = strings.find(r.id);
        if (replaced != strings.end()) {
            // Platform 1, the Macintosh, gets one byte per character here; the other platforms get
            // big-endian UTF-16. An id that the source table lacks is not added, since only
            // existing records are rewritten.
            if (r.platform == 1) {
                r.text = replaced->second.toLatin1();
            } else {
                r.text.clear();
                for (const QChar c : replaced->second)
                    put16(r.text, c.unicode());
            }
        }
        records.append(r);
    }
    QByteArray table;
    put16(table, 0);
    put16(table, int(records.size()));
    put16(table, 6 + 12 * int(records.size()));
    QByteArray texts;
    for (const Record& r : records) {
        // The last value is the size of the texts so far, which is this record's offset, so it
        // must be read before the text is appended. Records keep their order, as the format wants
        // them sorted.
        for (int value : {r.platform, r.encoding, r.language, r.id, int(r.text.size()), int(texts.size())})
            put16(table, value);
        texts.append(r.text);
    }
    return table + texts;
}

struct Box {
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;
    // Without this flag the initial zeros would count as a point, and a glyph that starts at x 64
    // would get an xMin of 0.
    bool empty = true;

    void add(int x, int y)
    {
        if (empty) {
            xMin = xMax = x;
            yMin = yMax = y;
            empty = false;
            return;
        }
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
};

// A simple TrueType glyph of squares: one clockwise rectangle for each run
// of set pixels in a row. Returns the glyph's points and contours too.
QByteArray outlineGlyph(const Glyph& glyph, Box& box, int& points, int& contours)
{
    QList<std::array<int, 4>> rectangles; // left, top, right, bottom in units
    for (int y = 0; y < glyph.height; ++y) {
        int x = 0;
        while (x < glyph.width) {
            if (!glyph.pixels[qsizetype(y) * glyph.width + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < glyph.width && glyph.pixels[qsizetype(y) * glyph.width + x])
                ++x;
            // With bearingX 1 and bearingY 9, a run over columns 2 to 4 of row 0 gives left 192,
            // top 576, right 384, bottom 512. Runs in neighbouring rows share an edge but never
            // overlap.
            const int top = (glyph.bearingY - y) * Unit;
            rectangles.append(
                {(glyph.bearingX + start) * Unit, top, (glyph.bearingX + x) * Unit, top - Unit});
        }
    }
    contours = int(rectangles.size());
    points = 4 * contours;
    // No data at all is how TrueType stores a blank glyph: its two offsets in loca are then equal.
    // The box stays empty, which the caller tests.
    if (rectangles.isEmpty())
        return {};

    Box own;
    for (const auto& r : rectangles) {
        own.add(r[0], r[1]);
        own.add(r[2], r[3]);
    }
    box.add(own.xMin, own.yMin);
    box.add(own.xMax, own.yMax);

    QByteArray data;
    put16(data, contours);
    put16(data, own.xMin);
    put16(data, own.yMin);
    put16(data, own.xMax);
    put16(data, own.yMax);
    // Each contour is given by the index of its last point: 3, 7, 11 and so on.
    for (int c = 0; c < contours; ++c)
        put16(data, 4 * c + 3);
    put16(data, 0); // no instructions
    for (int p = 0; p < points; ++p)
        data.append(char(0x01)); // on the curve, two-byte coordinates
    // Clockwise with y up: top left, top right, bottom right, bottom left.
    int last = 0;
    // Coordinates are stored as steps from the previous point, and the steps run on from one
    // contour to the next. A first rectangle from 192 to 384 gives 192, 192, 0, -192.
    for (const auto& r : rectangles) {
        for (int x : {r[0], r[2], r[2], r[0]}) {
            put16(data, x - last);
            last = x;
        }
    }
    // The y steps form a second list after all x steps and start from 0 again. For top 576 and
    // bottom 512 they are 576, 0, -64, 0.
    last = 0;
    for (const auto& r : rectangles) {
        for (int y : {r[1], r[1], r[3], r[3]}) {
            put16(data, y - last);
            last = y;
        }
    }
    while (data.size() % 4)
        data.append('\0');
    return data;
}

QByteArray writeFont(const std::map<QByteArray, QByteArray>& tables)
{
    const int count = int(tables.size());
    // The header wants the largest power of two not above the table count, for a binary search.
    // Ten tables give power 8 and log 3, so the fields are 128, 3 and 32.
    int power = 1;
    int log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray font;
    put32(font, 0x00010000);
    put16(font, count);
    put16(font, power * 16);
    put16(font, log);
    put16(font, count * 16 - power * 16);
    qsizetype offset = 12 + 16 * qsizetype(count);
    QByteArray body;
    qsizetype headAt = -1;
    // The map iterates in the order of the tags, which is the order the directory must have.
    for (const auto& [tag, data] : tables) {
        QByteArray padded = data;
        while (padded.size() % 4)
            padded.append('\0');
        font.append(tag);
        // The checksum covers the padding, while the length written below is that of the data
        // without it.
        put32(font, checksum(padded));
        put32(font, quint32(offset + body.size()));
        put32(font, quint32(data.size()));
        if (tag == "head")
            headAt = offset + body.size();
        body.append(padded);
    }
    font.append(body);
    // This must be the last change to the file. The field was zero when both sums were taken, so
    // filling it in brings the sum of the whole file to 0xB1B0AFBA. The checksum of head in the
    // directory stays the one taken with zero, as the format defines it.
    if (headAt >= 0)
        set32(font, headAt + 8, 0xB1B0AFBAu - checksum(font));
    return font;
}

} // namespace

QByteArray outlineFromBitmapStrike(const QByteArray& font, int strikePixels, int emPixels,
                                   StrikeWeight weight)
{
    const QHash<QByteArray, QByteArray> tables = readTables(font);
    // OS/2 and post are optional and are handled further down. The others are either read here or
    // carried over, so a font without one of them gives an empty result.
    for (const char* needed : {"EBLC", "EBDT", "cmap", "head", "hhea", "maxp", "name"}) {
        if (!tables.contains(needed))
            return {};
    }
    Strike strike;
    if (!readStrike(tables.value("EBLC"), tables.value("EBDT"), strikePixels, strike))
        return {};
    const bool bold = weight == StrikeWeight::Bold;
    // Done before anything is measured, so the advances, boxes and maxima below already include
    // the extra pixel.
    if (bold) {
        for (auto& [index, glyph] : strike.glyphs)
            glyph = emboldened(glyph);
    }

    const QByteArray& oldHead = tables.value("head");
    // At least 1, because rescale divides by it.
    const int oldUnitsPerEm = std::max<int>(1, u16(oldHead, 18));
    // An em of 11 pixels is 704 units, so at a size of 11 pixels one square covers one pixel, and
    // at 22 it covers two by two.
    const int unitsPerEm = emPixels * Unit;
    const int glyphCount = u16(tables.value("maxp"), 4);

    QByteArray glyf;
    QByteArray loca;
    QByteArray hmtx;
    Box box;
    int maxPoints = 0;
    int maxContours = 0;
    int maxAdvance = 0;
    int minLeft = 0;
    int minRight = 0;
    int maxExtent = 0;
    // Every glyph number of the source is written, blank or not. The character map is copied
    // unchanged and stays right only if the numbering does.
    for (int g = 0; g < glyphCount; ++g) {
        put32(loca, quint32(glyf.size()));
        const auto found = strike.glyphs.find(g);
        const Glyph glyph = found == strike.glyphs.end() ? Glyph() : found->second;
        int points = 0;
        int contours = 0;
        Box own;
        glyf.append(outlineGlyph(glyph, own, points, contours));
        maxPoints = std::max(maxPoints, points);
        maxContours = std::max(maxContours, contours);
        const int advance = glyph.advance * Unit;
        maxAdvance = std::max(maxAdvance, advance);
        put16(hmtx, advance);
        put16(hmtx, own.empty ? 0 : own.xMin);
        if (!own.empty) {
            box.add(own.xMin, own.yMin);
            box.add(own.xMax, own.yMax);
            minLeft = std::min(minLeft, own.xMin);
            minRight = std::min(minRight, advance - own.xMax);
            maxExtent = std::max(maxExtent, own.xMax);
        }
    }
    // One offset more than there are glyphs, so that the last glyph has an end too.
    put32(loca, quint32(glyf.size()));

    const int ascent = strike.ascent * Unit;
    const int descent = strike.descent * Unit;

    QByteArray head = oldHead;
    // The whole-file adjustment has to be zero while writeFont takes its sums.
    set32(head, 8, 0);
    set16(head, 18, unitsPerEm);
    set16(head, 36, box.xMin);
    set16(head, 38, box.yMin);
    set16(head, 40, box.xMax);
    set16(head, 42, box.yMax);
    set16(head, 44, bold ? 1 : 0); // style: bold
    set16(head, 46, emPixels);     // smallest readable size
    set16(head, 50, 1);            // long offsets in loca

    QByteArray hhea = tables.value("hhea");
    set16(hhea, 4, ascent);
    set16(hhea, 6, descent);
    set16(hhea, 8, 0);
    set16(hhea, 10, maxAdvance);
    set16(hhea, 12, minLeft);
    set16(hhea, 14, minRight);
    set16(hhea, 16, maxExtent);
    // hmtx has a full advance and bearing pair for every glyph, so the count of pairs is the glyph
    // count.
    set16(hhea, 34, glyphCount);

    // Built anew, since the point and contour maxima belong to the new outlines. The eight zeros
    // at the end complete the 32 bytes of version 1.0.
    QByteArray maxp;
    put32(maxp, 0x00010000);
    put16(maxp, glyphCount);
    put16(maxp, maxPoints);
    put16(maxp, maxContours);
    put16(maxp, 0); // composite points
    put16(maxp, 0); // composite contours
    put16(maxp, 2); // zones
    for (int i = 0; i < 8; ++i)
        put16(maxp, 0); // no hinting programs of any kind

    // EBLC and EBDT are left out on purpose of scaling: with only outlines in the file, there is
    // no bitmap for a renderer to prefer.
    std::map<QByteArray, QByteArray> out{{"cmap", tables.value("cmap")},
                                         {"glyf", glyf},
                                         {"head", head},
                                         {"hhea", hhea},
                                         {"hmtx", hmtx},
                                         {"loca", loca},
                                         {"maxp", maxp},
                                         {"name", tables.value("name")}};
    if (bold) {
        const QString family = QStringLiteral("MS Sans Serif");
        // Id 1, the family, is not replaced, so regular and bold remain faces of one family. Ids
        // 2, 3, 4 and 6 are the style, the unique, the full and the PostScript name.
        out["name"] = renamed(tables.value("name"), {{2, QStringLiteral("Bold")},
                                                     {3, family + QStringLiteral(" Bold")},
                                                     {4, family + QStringLiteral(" Bold")},
                                                     {6, QStringLiteral("ms_sans_serif-Bold")}});
    }
    const auto rescale = [&](int value) { return value * unitsPerEm / oldUnitsPerEm; };
    if (tables.contains("OS/2")) {
        QByteArray os2 = tables.value("OS/2");
        // The average width is signed and in the old em's units. With an old em of 2048 and a new
        // one of 704, 1024 becomes 352, and bold adds one pixel as each advance did.
        set16(os2, 2, rescale(qint16(u16(os2, 2))) + (bold ? Unit : 0));
        if (bold) {
            set16(os2, 4, 700);   // weight class
            set16(os2, 62, 0x20); // selection: bold
        }
        set16(os2, 68, ascent);
        set16(os2, 70, descent);
        set16(os2, 72, 0);
        set16(os2, 74, ascent);
        // This field counts downwards as a positive number, while the strike's descent is
        // negative.
        set16(os2, 76, -descent);
        out["OS/2"] = os2;
    }
    if (tables.contains("post")) {
        // The underline as Qt draws it under the bitmap strike: two pixels
        // thick, one pixel below the baseline.
        QByteArray post = tables.value("post");
        // Multiplying first keeps the half pixel: -3 * 64 / 2 is -96 units.
        set16(post, 8, -3 * Unit / 2);
        set16(post, 10, 2 * Unit);
        out["post"] = post;
    }
    return writeFont(out);
}

// Both weights go through the same strike and em, so their pixels have the same size. An empty
// result means that the font could not be read or has no such strike.
QByteArray pagePixelFont(const QByteArray& pageFont, StrikeWeight weight)
{
    return outlineFromBitmapStrike(pageFont, PagePixelFont::strikePixels, PagePixelFont::emPixels, weight);
}
