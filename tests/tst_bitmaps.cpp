// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "widgets/TBitmap.h"
#include "widgets/TImage.h"
#include "widgets/TPage.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Checks the compiled-in bitmaps and icon, the wizard pages that show the pictures, and the
// decoder that reads bitmap files. Resource tests first read the raw header with readBmpHeader,
// then load the image and compare single pixels against the named colours through rgbAt. Page
// tests take a page from the PageRegistry built in initTestCase, find its picture control with
// pictureOf and compare the two in page coordinates. Decoder tests feed resources and files
// generated by Dib to decodeBitmap and bitmapPixel, with Qt's own reader as the reference. The
// page tests share that one registry, so a test that alters a page has to restore it.
const QColor Black(0, 0, 0);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
const QColor White(255, 255, 255);
const QColor Fuchsia(255, 0, 255);
const QColor MenuHighlight(10, 36, 106);

// The standard sixteen-colour palette, in palette order.
const QVector<QRgb>& standardPalette()
{
    // Built once and returned by reference. qRgb sets alpha to 255, as readBmpHeader does for the
    // entries it reads, so the two vectors compare equal when colours and order both match.
    static const QVector<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}

// What the file header of a compiled-in bitmap says, read from its bytes:
// the decoder would hide a wrong depth or palette behind a correct image.
struct BmpHeader {
    // Set as the last step of readBmpHeader. While it is false the other fields may be default or
    // only partly filled, so a test checks it before relying on them.
    bool valid = false;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    // Starts at -1 because 0 means uncompressed in the format; a header that was not read cannot
    // pass for an uncompressed one.
    int compression = -1;
    QVector<QRgb> palette;
};

// Reads the fields at their fixed offsets in the little-endian file and then collects the palette.
// A missing file, a short file, a wrong signature or a palette that runs past the end gives a
// header with valid still false.
BmpHeader readBmpHeader(const QString& resource)
{
    BmpHeader header;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return header;
    const QByteArray data = file.readAll();
    // 54 bytes are the 14-byte file header plus the 40-byte info header. The fixed-offset reads
    // below reach byte 49 at most, so this test keeps them inside the data.
    if (data.size() < 54 || !data.startsWith("BM"))
        return header;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    header.width = qFromLittleEndian<qint32>(bytes + 18);
    header.height = qFromLittleEndian<qint32>(bytes + 22);
    header.bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    header.compression = int(qFromLittleEndian<quint32>(bytes + 30));
    const quint32 used = qFromLittleEndian<quint32>(bytes + 46);
    // A stored count of 0 means the full palette for the depth: at 4 bits, 1 << 4 gives 16
    // entries. Depths above 8 bits carry colours in the pixels, so no palette is read for them.
    const int entries = header.bitsPerPixel <= 8 ? int(used ? used : 1u << header.bitsPerPixel) : 0;
    // The palette follows the info header, whose size is taken from the file. With 40 bytes it
    // starts at 54, and 16 entries of 4 bytes end at 118.
    const int paletteAt = 14 + int(infoSize);
    if (paletteAt + entries * 4 > data.size())
        return header;
    for (int i = 0; i < entries; ++i) {
        const uchar* entry = bytes + paletteAt + 4 * i;
        // A palette entry is stored as blue, green, red and one reserved byte, hence the reversed
        // indexes.
        header.palette.append(qRgb(entry[2], entry[1], entry[0]));
    }
    header.valid = true;
    return header;
}

// The colour of a pixel as QColor, so that a failed comparison names it.
QColor rgbAt(const QImage& image, QPoint p)
{
    // This QColor constructor ignores the alpha in the value, so a transparent pixel compares by
    // its colour channels as if opaque. For a palette image, pixel() has already looked the index
    // up in the colour table.
    return QColor(image.pixel(p));
}

// The picture control that holds a page's picture.
TImage* pictureOf(TPage* page)
{
    // The names are tried in this order and the first TImage found wins. findChild also filters on
    // the type, so another kind of control with the same name is passed over. pagePicture checks
    // that the one found has the expected name.
    for (const char* name : {"imgInstall1", "imgInstall2", "Image1"}) {
        if (auto* picture = page->findChild<TImage*>(QLatin1String(name)))
            return picture;
    }
    // A page without such a control gives null, which callers check before use.
    return nullptr;
}

// A small DIB file, written field by field so that each test can spoil one.
struct Dib {
    // The defaults form a valid file: 5 by 3 pixels, 4 bits, 16 colours. Each row takes 4 bytes,
    // so the file has 118 bytes of headers and palette, then 12 of pixels, 130 in total.
    int width = 5;
    int height = 3;
    int depth = 4;
    // The count written into the header. It is separate from paletteEntries, the number of entries
    // really written, so that a file can state 0 and still carry 256 entries.
    int coloursUsed = 16;
    int paletteEntries = 16;
    quint32 compression = 0;
    bool topDown = false;
    int dropTail = 0;         // bytes cut from the end
    int pixelOffsetShift = 0; // moves the pixel data pointer
    QByteArray magic = "BM";
    // Takes picture coordinates with y = 0 at the top, whichever way the rows are stored. For 4
    // and 8 bits the result is a palette index and has to fit the depth; the default reaches 4 + 3
    // * 2 = 10 at most.
    std::function<int(int, int)> pixel = [](int x, int y) { return (x + 3 * y) % 16; };

    // Writes the file header, info header, palette and rows in file order, then cuts dropTail
    // bytes off the finished data. The size fields are computed from the undamaged layout, so a
    // cut file still announces its full length.
    QByteArray bytes() const
    {
        // Rows are padded to a multiple of 4 bytes. Five pixels at 4 bits are 20 bits: (20 + 31) /
        // 32 = 1, times 4 gives 4 bytes, of which the pixels use the first three.
        const int stride = (width * depth + 31) / 32 * 4;
        const int paletteBytes = depth <= 8 ? paletteEntries * 4 : 0;
        // The place where the pixels really start. pixelOffsetShift changes just the number stored
        // in the header, so a shift makes the header disagree with the layout.
        const int offset = 14 + 40 + paletteBytes;
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        // Values go through the little-endian conversion, so the bytes come out the same on a host
        // of either byte order.
        const auto put32 = [&](quint32 v) {
            const auto le = qToLittleEndian(v);
            buffer.write(reinterpret_cast<const char*>(&le), 4);
        };
        const auto put16 = [&](quint16 v) {
            const auto le = qToLittleEndian(v);
            buffer.write(reinterpret_cast<const char*>(&le), 2);
        };
        buffer.write(magic);
        put32(quint32(offset + stride * height));
        put32(0);
        put32(quint32(offset + pixelOffsetShift));
        put32(40);
        put32(quint32(width));
        // A negative height is the format's mark for rows stored from the top down.
        put32(quint32(topDown ? -height : height));
        put16(1);
        put16(quint16(depth));
        put32(compression);
        put32(quint32(stride * height));
        // Horizontal and vertical resolution in pixels per metre. decoderMatchesQtReader compares
        // the horizontal value with what Qt reads, so it must not be zero by accident.
        put32(2835);
        put32(2835);
        put32(quint32(coloursUsed));
        put32(0);
        // The multiplier is odd, so the entries differ from one another and a wrong index or
        // swapped channel shows up as a wrong colour. Entry 1 is 0x010305, stored as blue 5, green
        // 3, red 1; the mask keeps the reserved byte zero.
        for (int i = 0; i < paletteBytes / 4; ++i)
            put32(quint32(i * 0x10305 & 0xffffff));
        for (int row = 0; row < height; ++row) {
            // In the usual bottom-up order the first row written is the picture's last: with
            // height 3, rows 0, 1, 2 in the file hold y = 2, 1, 0.
            const int y = topDown ? row : height - 1 - row;
            // The row starts as zeros because 4-bit pixels are merged in with OR, the even column
            // into the high half of a byte and the odd one into the low half. Zeros also fill the
            // padding, and at depths other than 4, 8 and 24 they are the whole row.
            QByteArray line(stride, '\0');
            for (int x = 0; x < width; ++x) {
                const int value = pixel(x, y);
                if (depth == 4)
                    line[x / 2] = char(line[x / 2] | (x % 2 ? value : value << 4));
                else if (depth == 8)
                    line[x] = char(value);
                else if (depth == 24) {
                    // Blue, green and red get different multiples of the value, so a reader that
                    // swaps channels gives another colour. The products are cut to one byte: 82 *
                    // 13 = 1066 is stored as 42.
                    line[3 * x] = char(value);
                    line[3 * x + 1] = char(value * 7);
                    line[3 * x + 2] = char(value * 13);
                }
            }
            buffer.write(line);
        }
        buffer.close();
        // Cut after closing the buffer, which writes into this same array.
        data.chop(dropTail);
        return data;
    }
};

// What Qt's own reader makes of a file.
QImage readByQt(const QByteArray& file)
{
    // The format is named outright, so the reader uses its BMP handler and need not detect the
    // type. An unreadable file gives a null image.
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

// Painted counterparts of live controls.
enum class Painted { Sunken, ThinSunken, Button, DefaultButton, Radio };

// What a page picture must hold at (1, 1): black where the picture has a dark
// edge; silver on the component page, whose menu icons take their transparent
// colour from there; or whatever the picture draws.
enum class Corner { Unchecked, Black, Silver };

// A large wizard page's frame, in page coordinates.
constexpr int StripBottom = 4;
// Both this row and the strip's last row are inclusive, so the banner and header band cover y = 5
// to 67. BodyLeft is the first column of the body, and the banner ends at x = 169.
constexpr int BandBottom = 67;
constexpr int BodyLeft = 170;

} // namespace

// Lets Qt Test keep the enum in a data column and fetch it again. The macro has to stand in the
// global namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Painted)
Q_DECLARE_METATYPE(Corner)

class TestBitmaps final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the tests and cleanupTestCase after them, so the registry
    // exists throughout the run.
    void initTestCase();
    void cleanupTestCase();

    // Qt Test pairs a slot ending in _data with the test of the same name and runs the test once
    // per row. Renaming one without the other breaks the pair.
    void pagePicture_data();
    void pagePicture();

    void largePageFrame_data();
    void largePageFrame();
    void headerBand_data();
    void headerBand();
    void startPageEndsAboveButtons();

    void registration_data();
    void registration();

    void noSilverAfterPictureRule_data();
    void noSilverAfterPictureRule();

    void stateImage_data();
    void stateImage();
    void menuIcon_data();
    void menuIcon();
    void driveImage();
    void setupIcon();

    void decoderMatchesQtReader_data();
    void decoderMatchesQtReader();
    void decoderRefuses_data();
    void decoderRefuses();
    void bitmapsStoredAsTheyAre();

private:
    // Owned through a pointer so that cleanupTestCase can destroy the pages at a chosen moment,
    // before it looks for windows left open.
    std::unique_ptr<PageRegistry> m_pages;
};

void TestBitmaps::initTestCase()
{
    // One registry serves the whole run, so the page tests do not start from freshly built pages
    // of their own.
    m_pages = std::make_unique<PageRegistry>();
    stopTimers(*m_pages);
}

void TestBitmaps::cleanupTestCase()
{
    // The registry goes first: the check after it is about windows that remain once the pages are
    // destroyed.
    m_pages.reset();
    QVERIFY(visibleWindows().isEmpty());
}

void TestBitmaps::pagePicture_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("picture");
    // The control's rectangle and the bitmap's size are separate columns because they differ. For
    // fmInstall5 the control is 595 by 377, while the bitmap is 602 by 410.
    QTest::addColumn<QRect>("control");
    QTest::addColumn<QSize>("size");
    // A bitmap point that has to be silver, the colour the control must treat as transparent. It
    // is in bitmap coordinates, not page coordinates.
    QTest::addColumn<QPoint>("sample");
    QTest::addColumn<Corner>("corner");

    QTest::newRow("fmPrepear1") << "fmPrepear1" << "Image1" << QRect(5, 15, 41, 49) << QSize(44, 41) << QPoint(1, 1) << Corner::Unchecked;
    QTest::newRow("fmOnExit") << "fmOnExit" << "Image1" << QRect(13, 9, 329, 41) << QSize(324, 34) << QPoint(1, 1) << Corner::Unchecked;
    QTest::newRow("fmExit") << "fmExit" << "Image1" << QRect(12, 10, 309, 79) << QSize(298, 69) << QPoint(1, 1) << Corner::Unchecked;
    QTest::newRow("fmInstall1") << "fmInstall1" << "imgInstall1" << QRect(0, 0, 593, 377) << QSize(599, 376) << QPoint(287, 258) << Corner::Unchecked;
    QTest::newRow("fmInstall2") << "fmInstall2" << "imgInstall2" << QRect(-1, 0, 595, 377) << QSize(601, 374) << QPoint(386, 182) << Corner::Black;
    QTest::newRow("fmInstall3") << "fmInstall3" << "Image1" << QRect(0, 0, 593, 374) << QSize(599, 374) << QPoint(172, 11) << Corner::Black;
    QTest::newRow("fmInstall4") << "fmInstall4" << "Image1" << QRect(0, 0, 593, 377) << QSize(600, 375) << QPoint(175, 11) << Corner::Black;
    // The silver corner does not interrupt the black strip on this page. The control sits at (-2,
    // -1), so bitmap point (1, 1) falls on page point (-1, 0), outside the page, and the visible
    // part starts at bitmap point (2, 1).
    QTest::newRow("fmInstall5") << "fmInstall5" << "Image1" << QRect(-2, -1, 595, 377) << QSize(602, 410) << QPoint(174, 15) << Corner::Silver;
    QTest::newRow("fmInstall") << "fmInstall" << "Image1" << QRect(0, 0, 369, 121) << QSize(371, 121) << QPoint(1, 1) << Corner::Unchecked;
    QTest::newRow("fmReboot") << "fmReboot" << "Image1" << QRect(0, -2, 393, 177) << QSize(400, 181) << QPoint(1, 1) << Corner::Unchecked;
    QTest::newRow("fmEnd") << "fmEnd" << "Image1" << QRect(0, 0, 305, 97) << QSize(301, 94) << QPoint(1, 1) << Corner::Unchecked;
    QTest::newRow("fmFreeSpace") << "fmFreeSpace" << "Image1" << QRect(0, 0, 425, 249) << QSize(429, 253) << QPoint(1, 1) << Corner::Unchecked;
    // clang-format on
}

void TestBitmaps::pagePicture()
{
    QFETCH(QString, form);
    QFETCH(QString, picture);
    QFETCH(QRect, control);
    QFETCH(QSize, size);
    QFETCH(QPoint, sample);
    QFETCH(Corner, corner);

    const QString resource = QStringLiteral(":/pictures/%1.bmp").arg(form);
    // The stored form is checked before the image is loaded, since a loaded image can look right
    // even when the depth or the palette order has changed.
    const BmpHeader header = readBmpHeader(resource);
    QVERIFY2(header.valid, qPrintable(resource));
    QCOMPARE(QSize(header.width, header.height), size);
    QCOMPARE(header.bitsPerPixel, 4);
    QCOMPARE(header.compression, 0);
    QCOMPARE(header.palette, standardPalette());

    const QImage image(resource);
    QCOMPARE(image.size(), size);
    QCOMPARE(rgbAt(image, sample), Silver);
    switch (corner) {
    case Corner::Unchecked:
        break;
    case Corner::Black:
        QCOMPARE(rgbAt(image, QPoint(1, 1)), Black);
        break;
    case Corner::Silver:
        QCOMPARE(rgbAt(image, QPoint(1, 1)), Silver);
        break;
    }

    // The page shows this very bitmap in its picture control.
    Page* page = m_pages->page(form);
    QVERIFY(page);
    TImage* image1 = pictureOf(page);
    QVERIFY(image1);
    QCOMPARE(image1->objectName(), picture);
    QCOMPARE(image1->geometry(), control);
    QCOMPARE(image1->picture().size(), size);
    // The colour found at the sample point above and the colour the control leaves out must be the
    // same silver; otherwise the page's face colour would not show through.
    QCOMPARE(image1->transparentColor(), Silver);
}

void TestBitmaps::largePageFrame_data()
{
    QTest::addColumn<QString>("form");
    // Where the picture control stands on the page, the same top-left corner as in the control
    // column of pagePicture_data.
    QTest::addColumn<QPoint>("place");
    QTest::newRow("fmInstall1") << "fmInstall1" << QPoint(0, 0);
    QTest::newRow("fmInstall2") << "fmInstall2" << QPoint(-1, 0);
    QTest::newRow("fmInstall3") << "fmInstall3" << QPoint(0, 0);
    QTest::newRow("fmInstall4") << "fmInstall4" << QPoint(0, 0);
    QTest::newRow("fmInstall5") << "fmInstall5" << QPoint(-2, -1);
}

// The black strip, banner and white steps column sit at the same page
// positions on every large page, whatever the picture's place.
void TestBitmaps::largePageFrame()
{
    QFETCH(QString, form);
    QFETCH(QPoint, place);
    const QImage image(QStringLiteral(":/pictures/%1.bmp").arg(form));
    QVERIFY(!image.isNull());
    // Turns a page point into a bitmap point by taking off the picture's place. On fmInstall5 page
    // point (0, 0) becomes (0, 0) - (-2, -1) = (2, 1).
    auto at = [&](int x, int y) { return rgbAt(image, QPoint(x, y) - place); };

    // Every row of the strip is checked, but only each seventh column, up to x = 588.
    for (int x = 0; x < 590; x += 7) {
        for (int y = 0; y <= StripBottom; ++y)
            QCOMPARE(at(x, y), Black);
    }
    // The row just below must differ, which pins the strip at exactly five rows on the left edge
    // and not merely at least five.
    QVERIFY(at(0, StripBottom + 1) != Black);
    // Banner: no face colour anywhere in it, and more than a few colours.
    QSet<QRgb> bannerColours;
    for (int y = StripBottom + 1; y <= BandBottom; ++y) {
        for (int x = 0; x < BodyLeft; ++x) {
            QVERIFY(at(x, y) != Silver);
            bannerColours.insert(at(x, y).rgb());
        }
    }
    // Without this a banner filled with one flat colour would pass, since the loop above rules out
    // only silver.
    QVERIFY(bannerColours.size() >= 6);
    // Two points near the sides of the steps column are white, and the first body column is
    // already silver, so the column cannot have spread into the body.
    QCOMPARE(at(4, 360), White);
    QCOMPARE(at(160, 360), White);
    QCOMPARE(at(BodyLeft, 300), Silver);
}

void TestBitmaps::headerBand_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QPoint>("place");
    // Only these two large pages have the band. The other three have silver sample points at this
    // height, such as (172, 11) on fmInstall3.
    QTest::newRow("fmInstall1") << "fmInstall1" << QPoint(0, 0);
    QTest::newRow("fmInstall2") << "fmInstall2" << QPoint(-1, 0);
}

void TestBitmaps::headerBand()
{
    QFETCH(QString, form);
    QFETCH(QPoint, place);
    const QImage image(QStringLiteral(":/pictures/%1.bmp").arg(form));
    auto at = [&](int x, int y) { return rgbAt(image, QPoint(x, y) - place); };
    // The four corners of the band and two points inside it. Together with the silver point five
    // rows below, they fix its height and its reach without a full scan.
    for (const QPoint p :
         {QPoint(BodyLeft, StripBottom + 1), QPoint(590, StripBottom + 1), QPoint(BodyLeft, BandBottom),
          QPoint(590, BandBottom), QPoint(180, 36), QPoint(585, 36)})
        QCOMPARE(at(p.x(), p.y()), Grey);
    QCOMPARE(at(300, BandBottom + 5), Silver);
}

// The start page's picture ends with an etched line above the live buttons
// and paints no buttons of its own.
void TestBitmaps::startPageEndsAboveButtons()
{
    const QImage image(QStringLiteral(":/pictures/fmInstall1.bmp"));
    // Grey directly above white is what makes the line look etched. It runs over the full bitmap
    // width, so it also crosses the steps column on the left.
    for (int x = 0; x < image.width(); ++x) {
        QCOMPARE(rgbAt(image, QPoint(x, 371)), Grey);
        QCOMPARE(rgbAt(image, QPoint(x, 372)), White);
    }
    // Right of the column, everything from row 330 to the bottom edge except the two line rows has
    // to be plain face. A painted button or bevel left there would leave some other colour.
    for (int y = 330; y < image.height(); ++y) {
        if (y == 371 || y == 372)
            continue;
        for (int x = BodyLeft; x < image.width(); ++x)
            QCOMPARE(rgbAt(image, QPoint(x, y)), Silver);
    }
}

void TestBitmaps::registration_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    // In page coordinates, like the live control's own geometry; registration converts it to
    // bitmap coordinates.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<Painted>("painted");

    QTest::newRow("fmInstall2 edName") << "fmInstall2" << "edName" << QRect(185, 137, 248, 21) << Painted::Sunken;
    QTest::newRow("fmInstall2 edIO") << "fmInstall2" << "edIO" << QRect(185, 185, 95, 21) << Painted::Sunken;
    QTest::newRow("fmInstall2 edOrg") << "fmInstall2" << "edOrg" << QRect(185, 234, 248, 21) << Painted::Sunken;
    QTest::newRow("fmInstall3 Memo1") << "fmInstall3" << "Memo1" << QRect(183, 157, 406, 160) << Painted::Sunken;
    QTest::newRow("fmInstall3 RadioButton1") << "fmInstall3" << "RadioButton1" << QRect(184, 326, 273, 17) << Painted::Radio;
    QTest::newRow("fmInstall3 RadioButton2") << "fmInstall3" << "RadioButton2" << QRect(184, 345, 337, 17) << Painted::Radio;
    QTest::newRow("fmInstall4 edPath") << "fmInstall4" << "edPath" << QRect(186, 39, 306, 21) << Painted::Sunken;
    QTest::newRow("fmInstall4 Button1") << "fmInstall4" << "Button1" << QRect(501, 38, 84, 24) << Painted::Button;
    QTest::newRow("fmInstall4 ListView1") << "fmInstall4" << "ListView1" << QRect(186, 91, 400, 144) << Painted::Sunken;
    QTest::newRow("fmInstall5 TreeView1") << "fmInstall5" << "TreeView1" << QRect(177, 13, 415, 260) << Painted::Sunken;
    // The four buttons of this page start at y = 379, below the picture control, whose last row is
    // 375. The bitmap is 410 rows high and still contains them, which is why registration reads
    // the bitmap and not a rendered page.
    QTest::newRow("fmInstall5 btnHelp") << "fmInstall5" << "btnHelp" << QRect(182, 379, 82, 25) << Painted::Button;
    QTest::newRow("fmInstall5 btnCancel") << "fmInstall5" << "btnCancel" << QRect(270, 379, 82, 25) << Painted::Button;
    QTest::newRow("fmInstall5 btnBack") << "fmInstall5" << "btnBack" << QRect(420, 379, 82, 25) << Painted::Button;
    QTest::newRow("fmInstall5 btnNext") << "fmInstall5" << "btnNext" << QRect(508, 379, 82, 25) << Painted::DefaultButton;
    QTest::newRow("fmInstall ProgressBar1") << "fmInstall" << "ProgressBar1" << QRect(9, 94, 266, 18) << Painted::ThinSunken;
    QTest::newRow("fmInstall Button1") << "fmInstall" << "Button1" << QRect(284, 91, 82, 24) << Painted::DefaultButton;
    QTest::newRow("fmReboot Button1") << "fmReboot" << "Button1" << QRect(81, 149, 82, 24) << Painted::DefaultButton;
    QTest::newRow("fmReboot Button2") << "fmReboot" << "Button2" << QRect(243, 149, 82, 24) << Painted::Button;
    QTest::newRow("fmEnd Button1") << "fmEnd" << "Button1" << QRect(109, 65, 81, 24) << Painted::DefaultButton;
    QTest::newRow("fmFreeSpace ListView1") << "fmFreeSpace" << "ListView1" << QRect(14, 82, 400, 131) << Painted::Sunken;
    QTest::newRow("fmFreeSpace Button1") << "fmFreeSpace" << "Button1" << QRect(173, 224, 82, 24) << Painted::DefaultButton;
    // clang-format on
}

// Each painted field, list, tree, bar and button lies exactly under its
// live control: its bevel starts on the control's first pixel and ends on
// its last, with the plain face just outside.
void TestBitmaps::registration()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(Painted, painted);

    Page* page = m_pages->page(form);
    QVERIFY(page);
    QWidget* live = page->findChild<QWidget*>(control);
    QVERIFY2(live, qPrintable(control));
    // Checks the live side first. After that the same rectangle can stand for the control while
    // the painted side is examined.
    QCOMPARE(live->geometry(), geometry);
    TImage* picture = pictureOf(page);
    QVERIFY(picture);
    const QImage& image = picture->picture();
    // Moves the rectangle into the bitmap. For edName on fmInstall2 the picture is at x = -1, so
    // (185, 137) becomes (186, 137). The shift is right as long as control and picture have the
    // same parent, because both positions are relative to it.
    const QRect r = geometry.translated(-picture->pos());
    QVERIFY(image.rect().contains(r));
    auto at = [&](int x, int y) { return rgbAt(image, QPoint(x, y)); };
    // QRect's right() and bottom() are the last pixels inside: edName spans x = 186 to 433 in the
    // bitmap, and midX is 309. The middle points lie on the straight edges, away from the corners.
    const int midX = r.center().x();
    const int midY = r.center().y();

    switch (painted) {
    case Painted::Sunken:
        QCOMPARE(at(r.left(), r.top()), Grey);
        QCOMPARE(at(r.left(), midY), Grey);
        QCOMPARE(at(midX, r.top()), Grey);
        // The sunken edge is two pixels thick: grey then black at the top left, silver then white
        // at the bottom right. Checking both layers catches a box that is off by one pixel.
        QCOMPARE(at(r.left() + 1, r.top() + 1), Black);
        QCOMPARE(at(r.right() - 1, r.bottom() - 1), Silver);
        QCOMPARE(at(r.right(), r.bottom()), White);
        QCOMPARE(at(r.right(), midY), White);
        QCOMPARE(at(midX, r.bottom()), White);
        // The first point inside both layers, near the bottom left corner, must show the white
        // field.
        QCOMPARE(at(r.left() + 2, r.bottom() - 2), White);
        break;
    // This edge has a single layer, so the face colour already begins one pixel in.
    case Painted::ThinSunken:
        QCOMPARE(at(r.left(), r.top()), Grey);
        QCOMPARE(at(midX, r.top()), Grey);
        QCOMPARE(at(r.right(), r.bottom()), White);
        QCOMPARE(at(r.right(), midY), White);
        QCOMPARE(at(r.left() + 1, r.top() + 1), Silver);
        break;
    case Painted::Button:
        QCOMPARE(at(r.left(), r.top()), White);
        QCOMPARE(at(r.left(), midY), White);
        QCOMPARE(at(midX, r.top()), White);
        QCOMPARE(at(r.right(), r.bottom()), Black);
        QCOMPARE(at(r.right(), midY), Black);
        QCOMPARE(at(midX, r.bottom()), Black);
        QCOMPARE(at(r.right() - 1, r.bottom() - 1), Grey);
        break;
    case Painted::DefaultButton:
        QCOMPARE(at(r.left(), r.top()), Black);
        QCOMPARE(at(r.left(), midY), Black);
        // The default button has an extra black frame, so the same bevel as on a plain button sits
        // one pixel further in: white at +1, black at -1 and grey at -2.
        QCOMPARE(at(r.left() + 1, r.top() + 1), White);
        QCOMPARE(at(r.right(), r.bottom()), Black);
        QCOMPARE(at(r.right() - 1, r.bottom() - 1), Black);
        QCOMPARE(at(r.right() - 2, r.bottom() - 2), Grey);
        break;
    case Painted::Radio: {
        // The 12-pixel ring, centred on the control's height.
        const int top = r.top() + (r.height() - 12) / 2;
        QCOMPARE(at(r.left(), top + 5), Grey);
        QCOMPARE(at(r.left() + 5, top), Grey);
        QCOMPARE(at(r.left() + 11, top + 6), White);
        QCOMPARE(at(r.left() + 6, top + 11), White);
        QCOMPARE(at(r.left() + 1, top + 5), Black);
        QCOMPARE(at(r.left() + 5, top + 5), White);
        QCOMPARE(at(r.left() - 1, top + 5), Silver);
        // Leaves the function, not just the switch. The control is much wider than its ring, so
        // the checks below on the control's edges do not apply; the pixel left of the ring was
        // checked above. For RadioButton1 the ring starts at 326 + (17 - 12) / 2 = 328.
        return;
    }
    }
    // Nothing of the box spills over the control's edges.
    QCOMPARE(at(r.left() - 1, midY), Silver);
    QCOMPARE(at(r.right() + 1, midY), Silver);
    QCOMPARE(at(midX, r.top() - 1), Silver);
    QCOMPARE(at(midX, r.bottom() + 1), Silver);
}

void TestBitmaps::noSilverAfterPictureRule_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QVector<QPoint>>("kept"); // page points that must stay drawn

    // Two points in the black strip, one in the banner and one in the steps column. The band list
    // adds two points in the header band for the pages that have one.
    const QVector<QPoint> frame = {QPoint(1, 1), QPoint(300, 2), QPoint(20, 30), QPoint(20, 200)};
    const QVector<QPoint> band = frame + QVector<QPoint>{QPoint(180, 36), QPoint(585, 60)};
    // An empty list leaves just the search for silver on this page.
    QTest::newRow("fmPrepear1") << "fmPrepear1" << QVector<QPoint>{};
    QTest::newRow("fmOnExit") << "fmOnExit" << QVector<QPoint>{};
    QTest::newRow("fmExit") << "fmExit" << QVector<QPoint>{};
    QTest::newRow("fmInstall1") << "fmInstall1" << band;
    QTest::newRow("fmInstall2") << "fmInstall2" << band;
    QTest::newRow("fmInstall3") << "fmInstall3" << frame;
    QTest::newRow("fmInstall4") << "fmInstall4" << frame;
    QTest::newRow("fmInstall5") << "fmInstall5" << frame;
    QTest::newRow("fmInstall") << "fmInstall" << QVector<QPoint>{};
    QTest::newRow("fmReboot") << "fmReboot" << QVector<QPoint>{};
    QTest::newRow("fmEnd") << "fmEnd" << QVector<QPoint>{};
    QTest::newRow("fmFreeSpace") << "fmFreeSpace" << QVector<QPoint>{};
}

// Rendered with a face colour other than silver, a page shows that colour
// wherever its picture paints silver: no silver is left in the picture's
// area, while the strip, banner, column and header band stay.
void TestBitmaps::noSilverAfterPictureRule()
{
    QFETCH(QString, form);
    QFETCH(QVector<QPoint>, kept);

    Page* page = m_pages->page(form);
    QVERIFY(page);
    // Kept so that the shared page can be given back its palette for later tests.
    const QPalette original = page->palette();
    QPalette face = original;
    const QColor beige(212, 208, 200);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        face.setColor(role, beige);
    page->setPalette(face);
    const QImage shot = page->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Restored before the first check that follows, because a failing QVERIFY or QFAIL returns at
    // once and would leave the page beige.
    page->setPalette(original);

    TImage* picture = pictureOf(page);
    QVERIFY(picture);
    // The part of the control beyond the client area is not in the shot. fmInstall5's picture
    // starts at (-2, -1), so its search starts at (0, 0).
    const QRect area = picture->geometry().intersected(page->client()->rect());
    // Only what the picture itself shows: the live controls draw themselves.
    QVector<QRect> covered;
    // Direct children only, because their geometry is in client coordinates; a nested widget's
    // would be relative to its own parent. isVisibleTo asks whether the child would show along
    // with the page, so it works even if the page itself is hidden.
    for (QWidget* child : page->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != picture && child->isVisibleTo(page))
            covered.append(child->geometry());
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p(x, y);
            if (std::any_of(covered.cbegin(), covered.cend(), [&](const QRect& r) { return r.contains(p); }))
                continue;
            if (rgbAt(shot, p) == Silver)
                QFAIL(qPrintable(QStringLiteral("silver left at (%1, %2)").arg(x).arg(y)));
        }
    }
    // These points must not have become beige: there the picture's own drawing has to cover the
    // face. Any other colour passes, as the exact ones are checked in the frame and band tests.
    for (const QPoint p : kept)
        QVERIFY2(rgbAt(shot, p) != beige, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
}

void TestBitmaps::stateImage_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("0 branch from the computer") << 0;
    QTest::newRow("1 on first use") << 1;
    QTest::newRow("2 not available") << 2;
    QTest::newRow("3 from the computer") << 3;
    QTest::newRow("4 from the compact disc") << 4;
}

void TestBitmaps::stateImage()
{
    QFETCH(int, index);
    const QString resource = QStringLiteral(":/images/state%1.bmp").arg(index);
    const BmpHeader header = readBmpHeader(resource);
    QVERIFY(header.valid);
    QCOMPARE(QSize(header.width, header.height), QSize(33, 16));
    QCOMPARE(header.bitsPerPixel, 4);
    QCOMPARE(header.palette, standardPalette());

    const QImage image(resource);
    QCOMPARE(image.size(), QSize(33, 16));
    // Drop-down button: dotted light edge top and left, black shadow right
    // and bottom with grey inside it, a black arrow at the right.
    QCOMPARE(rgbAt(image, {0, 0}), White);
    // White at columns 0 and 2 with another colour at column 1 is what shows the edge to be dotted
    // and not solid.
    QCOMPARE(rgbAt(image, {2, 0}), White);
    QCOMPARE(rgbAt(image, {0, 2}), White);
    QVERIFY(rgbAt(image, {1, 0}) != White);
    QCOMPARE(rgbAt(image, {32, 8}), Black);
    QCOMPARE(rgbAt(image, {16, 15}), Black);
    QCOMPARE(rgbAt(image, {31, 8}), Grey);
    QCOMPARE(rgbAt(image, {16, 14}), Grey);
    // The arrow is black at (23, 6) and (25, 8), but at (23, 8) it is face again, so it narrows
    // downwards. The face is compared with point (29, 2) because its colour depends on the image;
    // that point is pinned at the end.
    QCOMPARE(rgbAt(image, {25, 8}), Black);
    QCOMPARE(rgbAt(image, {23, 6}), Black);
    QCOMPARE(rgbAt(image, {23, 8}), rgbAt(image, {29, 2}));

    int fuchsia = 0;
    int silver = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison adds 0 or 1, so the sum is a pixel count.
            fuchsia += rgbAt(image, {x, y}) == Fuchsia;
            silver += rgbAt(image, {x, y}) == Silver;
        }
    }
    if (index == 0) {
        QCOMPARE(fuchsia, 0);
        QCOMPARE(rgbAt(image, {29, 2}), Silver);
    } else {
        // The face is the mask colour: most of the button shows the tree.
        QVERIFY(fuchsia > 33 * 16 / 3);
        QCOMPARE(rgbAt(image, {29, 2}), Fuchsia);
    }
}

void TestBitmaps::menuIcon_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("img1 hard drive") << 1;
    QTest::newRow("img2 hard drive, all") << 2;
    QTest::newRow("img3 compact disc") << 3;
    QTest::newRow("img4 compact disc, all") << 4;
    QTest::newRow("img5 first use") << 5;
    QTest::newRow("img6 not available") << 6;
}

void TestBitmaps::menuIcon()
{
    QFETCH(int, number);
    const QString normalName = QStringLiteral(":/menu/img%1.bmp").arg(number);
    const QString highlightedName = QStringLiteral(":/menu/img%1a.bmp").arg(number);
    const BmpHeader normalHeader = readBmpHeader(normalName);
    const BmpHeader highlightedHeader = readBmpHeader(highlightedName);
    QVERIFY(normalHeader.valid);
    QVERIFY(highlightedHeader.valid);
    QCOMPARE(normalHeader.bitsPerPixel, 4);
    QCOMPARE(normalHeader.palette, standardPalette());
    // The highlight colour (10, 36, 106) is not among the sixteen standard colours, so this
    // version cannot be stored with the standard 4-bit palette.
    QCOMPARE(highlightedHeader.bitsPerPixel, 24);
    QCOMPARE(highlightedHeader.compression, 0);

    const QImage normal(normalName);
    const QImage highlighted(highlightedName);
    QVERIFY(normal.width() == 23 || normal.width() == 24);
    QVERIFY(normal.height() >= 16 && normal.height() <= 18);
    QCOMPARE(highlighted.size(), normal.size());
    QCOMPARE(rgbAt(normal, {0, 0}), Silver);
    QCOMPARE(rgbAt(highlighted, {0, 0}), MenuHighlight);

    // The same picture on the other background.
    int glyph = 0;
    // A highlight pixel must match silver in the normal icon, and any other pixel must be
    // identical in both. The two files therefore have to be changed together.
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const QColor h = rgbAt(highlighted, {x, y});
            if (h == MenuHighlight) {
                QCOMPARE(rgbAt(normal, {x, y}), Silver);
            } else {
                QCOMPARE(rgbAt(normal, {x, y}), h);
                ++glyph;
            }
        }
    }
    // Guards against an empty icon: two images of pure background would pass the whole loop above.
    QVERIFY(glyph > 30);
    // The text is drawn from x = 23 on; the icon stays left of it.
    for (int y = 0; y < normal.height(); ++y) {
        // An icon 23 pixels wide has nothing to check here; at 24 only the last column is
        // examined.
        for (int x = 23; x < normal.width(); ++x)
            QCOMPARE(rgbAt(normal, {x, y}), Silver);
    }
}

void TestBitmaps::driveImage()
{
    const BmpHeader header = readBmpHeader(QStringLiteral(":/images/drive.bmp"));
    QVERIFY(header.valid);
    QCOMPARE(QSize(header.width, header.height), QSize(16, 16));
    QCOMPARE(header.bitsPerPixel, 4);
    QCOMPARE(header.palette, standardPalette());
    const QImage image(QStringLiteral(":/images/drive.bmp"));
    // The corners carry the mask colour and a point near the middle does not, so the image has
    // both a background to leave out and something drawn on it.
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        QCOMPARE(rgbAt(image, corner), Fuchsia);
    QVERIFY(rgbAt(image, {8, 9}) != Fuchsia);
}

void TestBitmaps::setupIcon()
{
    // Like the icons of the period, the setup icon holds its own drawing for
    // 16 pixels beside the 32-pixel one, both in the sixteen colours.
    QFile file(QStringLiteral(":/icons/setup.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    // Room for the 6-byte directory header, two 16-byte entries and two 40-byte bitmap headers,
    // 118 bytes in all. It has to come before the reads below, which use fixed offsets.
    QVERIFY(data.size() >= 6 + 2 * 16 + 2 * 40);
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 2), quint16(1)); // an icon
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 4), quint16(2)); // two images
    const QList<int> sizes{32, 16};
    for (int i = 0; i < sizes.size(); ++i) {
        // Entries follow the directory header, so they start at bytes 6 and 22. Width is at 0,
        // height at 1, bits per pixel at 6 and the image's offset at 12.
        const uchar* entry = bytes + 6 + 16 * i;
        QCOMPARE(int(entry[0]), sizes.at(i));
        QCOMPARE(int(entry[1]), sizes.at(i));
        QCOMPARE(qFromLittleEndian<quint16>(entry + 6), quint16(4)); // 16 colours
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        // Makes sure the bitmap header lies inside the file before its own depth field, at offset
        // 14, is read. The depth is stored in both places, and both have to say 4.
        QVERIFY(offset + 40 <= quint32(data.size()));
        QCOMPARE(qFromLittleEndian<quint16>(bytes + offset + 14), quint16(4));
    }

    QImageReader reader(QStringLiteral(":/icons/setup.ico"));
    QList<QImage> drawings;
    // The index follows the directory order checked above, so drawings holds the 32-pixel image
    // first and the 16-pixel one second.
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        drawings.append(reader.read().convertToFormat(QImage::Format_ARGB32));
    }
    for (const QImage& icon : std::as_const(drawings)) {
        const int n = icon.width();
        QCOMPARE(icon.size(), QSize(n, n));
        // Two opposite corners must be fully transparent. The third point scales with the size:
        // (12, 10) in the large drawing and (6, 5) in the small one.
        QCOMPARE(qAlpha(icon.pixel(n - 1, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(0, n - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(n * 3 / 8, n * 5 / 16)), 255); // the screen
        int opaque = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const QRgb p = icon.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                // A pixel is either fully transparent or fully opaque; partial alpha would mean
                // smoothed edges, which sixteen solid colours cannot express.
                QCOMPARE(qAlpha(p), 255);
                QVERIFY(standardPalette().contains(p | 0xff000000u));
                ++opaque;
            }
        }
        // More than half the area has to be drawn: over 512 pixels in the large image and over 128
        // in the small one.
        QVERIFY(opaque > n * n / 2);
    }
    // Drawn anew, not reduced: no pixel-for-pixel sampling of the large one.
    QVERIFY(drawings.at(1) != drawings.at(0).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // The windows show the same drawings, pixel for pixel: the small one
    // where a title bar or task bar asks for 16 pixels.
    const QIcon windowIcon = QGuiApplication::windowIcon();
    for (const QImage& icon : std::as_const(drawings)) {
        const QImage shown =
            windowIcon.pixmap(icon.size(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), icon.size());
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = icon.pixel(x, y);
                QCOMPARE(qAlpha(a), qAlpha(b));
                // Colour is compared only where the pixel is visible, since the colour under zero
                // alpha can be lost in the conversion to a pixmap and back.
                if (qAlpha(b) != 0)
                    QCOMPARE(a, b);
            }
        }
    }
}

void TestBitmaps::decoderMatchesQtReader_data()
{
    QTest::addColumn<QByteArray>("file");

    // Each compiled-in bitmap becomes a row of its own, so a new one is compared without adding a
    // row by hand, and a failure names its path.
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.bmp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int resources = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(path)) << file.readAll();
        ++resources;
    }
    // An exact count, so a missing bitmap, or a search that finds none, fails here and does not
    // silently shorten the test. Adding or removing a bitmap resource means changing it.
    QCOMPARE(resources, 32);

    Dib dib;
    QTest::newRow("4 bits, odd width") << dib.bytes();
    // Still the same 5 by 3 picture; only the storage order of the rows and the sign of the height
    // change. Later cases start with dib = {}, which brings the defaults back.
    dib.topDown = true;
    QTest::newRow("4 bits, top-down rows") << dib.bytes();
    dib = {};
    dib.width = 8;
    // The palette takes 24 bytes and the pixels start at 78, not 118, so a decoder that assumes
    // sixteen entries would read the wrong place.
    dib.coloursUsed = dib.paletteEntries = 6;
    dib.pixel = [](int x, int y) { return (x + y) % 6; };
    QTest::newRow("4 bits, short palette, every entry used") << dib.bytes();
    dib = {};
    dib.depth = 8;
    // The header states 0 while 256 entries are written, so the size has to be derived from the
    // depth. Seven 8-bit pixels also leave one padding byte in each 8-byte row.
    dib.coloursUsed = 0;
    dib.paletteEntries = 256;
    dib.width = 7;
    dib.pixel = [](int x, int y) { return (x * 37 + y * 11) % 256; };
    QTest::newRow("8 bits, palette size implied") << dib.bytes();
    dib = {};
    dib.depth = 24;
    dib.coloursUsed = dib.paletteEntries = 0;
    // Three pixels take 9 bytes and the row is padded to 12, so a decoder that ignored the padding
    // would go wrong from the second stored row on.
    dib.width = 3;
    dib.pixel = [](int x, int y) { return 40 * x + y; };
    QTest::newRow("24 bits, padded rows") << dib.bytes();
}

void TestBitmaps::decoderMatchesQtReader()
{
    QFETCH(QByteArray, file);
    const QImage expected = readByQt(file);
    // The reference has to be readable first; two null images would otherwise agree with each
    // other.
    QVERIFY(!expected.isNull());
    const QImage decoded = decodeBitmap(file);
    // Format, colour table and resolution are compared as well as the pixels, so that an image
    // from decodeBitmap can stand in for one read by Qt.
    QCOMPARE(decoded.format(), expected.format());
    QCOMPARE(decoded.size(), expected.size());
    QCOMPARE(decoded.colorTable(), expected.colorTable());
    QCOMPARE(decoded.dotsPerMeterX(), expected.dotsPerMeterX());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            QCOMPARE(decoded.pixel(x, y), expected.pixel(x, y));
            // One pixel read alone, as the picture rule reads its sample.
            QCOMPARE(bitmapPixel(file, {x, y}), expected.pixelColor(x, y));
        }
    }
    // The nearest points beyond each of the four sides must give an invalid colour. A valid one
    // would mean that padding, a neighbouring row or bytes outside the pixels had been read.
    for (const QPoint outside :
         {QPoint(-1, 0), QPoint(0, -1), QPoint(expected.width(), 0), QPoint(0, expected.height())})
        QVERIFY(!bitmapPixel(file, outside).isValid());
}

void TestBitmaps::decoderRefuses_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    // A pixel that reading one pixel alone refuses as well.
    QTest::addColumn<QPoint>("pixel");

    // Starts from a fresh valid file in each row, so a refusal comes from the change made there
    // and not from an earlier one.
    const auto spoilt = [](const std::function<void(Dib&)>& spoil) {
        Dib dib;
        spoil(dib);
        return dib.bytes();
    };
    const QPoint origin(0, 0);
    QTest::newRow("empty") << QByteArray() << origin;
    QTest::newRow("header only") << Dib().bytes().left(54) << origin;
    // The file shrinks from 130 to 129 bytes, and the lost byte is just the padding of the last
    // stored row, which is the picture's top one. The pixel at the origin is still there, yet both
    // readers have to refuse.
    QTest::newRow("last row cut short") << spoilt([](Dib& d) { d.dropTail = 1; }) << origin;
    QTest::newRow("not a bitmap") << spoilt([](Dib& d) { d.magic = "MB"; }) << origin;
    QTest::newRow("run-length compressed") << spoilt([](Dib& d) { d.compression = 2; }) << origin;
    QTest::newRow("one bit per pixel") << spoilt([](Dib& d) { d.depth = 1;
        d.coloursUsed = d.paletteEntries = 2;
        d.pixel = [](int x, int) { return x % 2; };
    }) << origin;
    QTest::newRow("zero width") << spoilt([](Dib& d) { d.width = 0; }) << origin;
    // The stored offset becomes 118 - 8 = 110, inside the last two palette entries, although it is
    // well within the file.
    QTest::newRow("pixels start inside the palette") << spoilt([](Dib& d) { d.pixelOffsetShift = -8; }) << origin;
    QTest::newRow("pixels start past the end") << spoilt([](Dib& d) { d.pixelOffsetShift = 1 << 30; }) << origin;
    // Seventeen entries are both stated and written, so the layout is consistent and the count
    // alone is wrong for 4 bits.
    QTest::newRow("more colours than the depth allows") << spoilt([](Dib& d) { d.coloursUsed = d.paletteEntries = 17; }) << origin;
    // Index 9 stands in column 4 while the palette ends at entry 3, so the single pixel to refuse
    // is (4, 0). The other pixels use index 1, which is valid.
    QTest::newRow("index past a short palette") << spoilt([](Dib& d) { d.coloursUsed = d.paletteEntries = 4;
        d.pixel = [](int x, int) { return x == 4 ? 9 : 1; };
    }) << QPoint(4, 0);

    // A height that would overflow a 32-bit size, with a header that says so.
    QByteArray huge = Dib().bytes();
    const qint32 tall = qToLittleEndian(qint32(1 << 30));
    // Overwrites the height at offset 22. With 4 bytes per row, 2^30 rows need 2^32 bytes, which
    // wraps to 0 in 32 bits and would look as if it fitted in the file.
    huge.replace(22, 4, reinterpret_cast<const char*>(&tall), 4);
    QTest::newRow("height of 2^30") << huge << origin;
    // clang-format on
}

void TestBitmaps::decoderRefuses()
{
    QFETCH(QByteArray, file);
    QFETCH(QPoint, pixel);
    // Both ways of reading must refuse the same file, the whole image by being null and the single
    // pixel by being invalid.
    QVERIFY(decodeBitmap(file).isNull());
    QVERIFY(!bitmapPixel(file, pixel).isValid());
}

void TestBitmaps::bitmapsStoredAsTheyAre()
{
    // A compressed bitmap would be unpacked and then read by Qt's reader: the
    // pages would still look right, only slower to create.
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.bmp"), QStringLiteral("*.ttf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    // The search covers the fonts as well as the bitmaps, and checks how the resource compiler
    // stored them, not what they contain.
    while (it.hasNext()) {
        const QString path = it.next();
        QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    }
    const QImage loaded = loadBitmap(QStringLiteral(":/pictures/fmInstall5.bmp"));
    // A 4-bit file is expected as one byte per pixel with a colour table. The comparison below
    // then requires the same image as Qt loads from that resource.
    QCOMPARE(loaded.format(), QImage::Format_Indexed8);
    QCOMPARE(loaded, QImage(QStringLiteral(":/pictures/fmInstall5.bmp")));
}

// The include after it brings in the generated meta-object code, needed here because the Q_OBJECT
// class is declared in a source file and not in a header.
BREVIX_TEST_MAIN(TestBitmaps)

#include "tst_bitmaps.moc"
