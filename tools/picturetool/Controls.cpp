// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Controls.h"

#include "ImageLists.h"
#include "Palette.h"

#include <QImage>

namespace Controls {

// Paints still pictures of dialog controls onto a canvas, in page coordinates. Simple bevels are
// the base: larger controls fill their background first, then lay an edge over it, then add
// contents such as captions, arrows or sample rows. Order matters throughout, because each step
// overwrites the pixels beneath it. Nothing is kept between calls, and contents are not clipped to
// the control's rectangle, so the caller must pass one large enough.
void raisedEdge(Canvas& c, const QRect& r)
{
    c.hline(r.left(), r.right() - 1, r.top(), Pal::White);
    c.vline(r.left(), r.top(), r.bottom() - 1, Pal::White);
    c.hline(r.left() + 1, r.right() - 2, r.top() + 1, Pal::Silver);
    c.vline(r.left() + 1, r.top() + 1, r.bottom() - 2, Pal::Silver);
    c.hline(r.left() + 1, r.right() - 1, r.bottom() - 1, Pal::Grey);
    c.vline(r.right() - 1, r.top() + 1, r.bottom() - 1, Pal::Grey);
    c.hline(r.left(), r.right(), r.bottom(), Pal::Black);
    c.vline(r.right(), r.top(), r.bottom(), Pal::Black);
}

// Same geometry as raisedEdge with the shading turned round. The bevel is two pixels deep, which
// is why callers inset their contents by 2. The last two lines run the full length, so the top
// right and bottom left corners are white.
void sunkenEdge(Canvas& c, const QRect& r)
{
    c.hline(r.left(), r.right() - 1, r.top(), Pal::Grey);
    c.vline(r.left(), r.top(), r.bottom() - 1, Pal::Grey);
    c.hline(r.left() + 1, r.right() - 2, r.top() + 1, Pal::Black);
    c.vline(r.left() + 1, r.top() + 1, r.bottom() - 2, Pal::Black);
    c.hline(r.left() + 1, r.right() - 1, r.bottom() - 1, Pal::Silver);
    c.vline(r.right() - 1, r.top() + 1, r.bottom() - 1, Pal::Silver);
    c.hline(r.left(), r.right(), r.bottom(), Pal::White);
    c.vline(r.right(), r.top(), r.bottom(), Pal::White);
}

// Only one pixel deep, so contents may start one pixel inside the rectangle.
void thinSunkenEdge(Canvas& c, const QRect& r)
{
    c.hline(r.left(), r.right() - 1, r.top(), Pal::Grey);
    c.vline(r.left(), r.top(), r.bottom() - 1, Pal::Grey);
    c.hline(r.left(), r.right(), r.bottom(), Pal::White);
    c.vline(r.right(), r.top(), r.bottom(), Pal::White);
}

// Takes up two rows, y and y + 1.
void etchedLine(Canvas& c, int x1, int x2, int y)
{
    c.hline(x1, x2, y, Pal::Grey);
    c.hline(x1, x2, y + 1, Pal::White);
}

void button(Canvas& c, const QRect& rect, const QString& caption, const PixelFont& font, bool isDefault)
{
    c.fill(rect, Pal::Silver);
    QRect r = rect;
    if (isDefault) {
        c.frame(r, Pal::Black);
        // The bevel moves inside the black frame, so a default button keeps its outer size.
        r.adjust(1, 1, -1, -1);
    }
    raisedEdge(c, r);
    // Measured with the same bold and mnemonic flags as the drawing below, or the caption would be
    // off centre. Centring uses the full `rect`, so the default frame does not shift the caption:
    // a 40-pixel caption on a 75-pixel button starts 17 pixels in.
    const int width = font.width(caption, false, true);
    c.text(rect.left() + (rect.width() - width) / 2, rect.top() + (rect.height() - font.height()) / 2,
           caption, Pal::Black, font, false, true);
}

void editBox(Canvas& c, const QRect& rect)
{
    // The inset leaves out the two-pixel bevel, which sunkenEdge then covers completely.
    c.fill(rect.adjusted(2, 2, -2, -2), Pal::White);
    sunkenEdge(c, rect);
}

namespace {

// A small black arrow, pointing up or down, centred on (cx, cy).
void arrow(Canvas& c, int cx, int cy, bool down, int rows)
{
    for (int row = 0; row < rows; ++row) {
        // Half the row's width without its centre pixel. With 4 rows a down arrow gets 3, 2, 1, 0,
        // so its rows are 7, 5, 3 and 1 pixels wide; an up arrow runs the other way.
        const int half = down ? rows - 1 - row : row;
        const int y = cy - rows / 2 + row;
        c.hline(cx - half, cx + half, y, Pal::Black);
    }
}

void scrollButton(Canvas& c, const QRect& r, bool down)
{
    c.fill(r, Pal::Silver);
    raisedEdge(c, r);
    // The offsets suit a 16-pixel square: the arrow covers columns 4 to 10 and rows 5 to 8 of the
    // button.
    arrow(c, r.left() + 7, r.top() + 7, down, 4);
}

} // namespace

void textBox(Canvas& c, const QRect& rect)
{
    editBox(c, rect);
    // Vertical scroll bar inside the frame: arrows, the checkered trough and a
    // small thumb at the top.
    const QRect bar(rect.right() - 2 - 15, rect.top() + 2, 16, rect.height() - 4);
    // The checks cover the whole bar, and the buttons and thumb are painted over them afterwards.
    // The bar ends at rect.right() - 2, just inside the bevel: for a box spanning x 0 to 99 it
    // covers 82 to 97.
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        for (int x = bar.left(); x <= bar.right(); ++x)
            c.pixel(x, y, (x + y) % 2 == 0 ? Pal::White : Pal::Silver);
    }
    scrollButton(c, QRect(bar.left(), bar.top(), 16, 16), false);
    // Starting 15 above the bar's last row makes the 16-pixel button end exactly on it.
    scrollButton(c, QRect(bar.left(), bar.bottom() - 15, 16, 16), true);
    const QRect thumb(bar.left(), bar.top() + 16, 16, 10);
    c.fill(thumb, Pal::Silver);
    raisedEdge(c, thumb);
}

void radioButton(Canvas& c, const QRect& rect, const QString& caption, const PixelFont& font)
{
    // Outer ring grey above and left, white below and right; inner ring black
    // and silver; white inside.
    static const char* const ring[] = {
        "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.", "oiwwwwwwwwio", "oiwwwwwwwwio",
        "oiwwwwwwwwio", "oiwwwwwwwwio", ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
    };
    const int x0 = rect.left();
    // The 12-pixel ring and the caption are each centred on the height of `rect`, so they stay
    // level whatever the font's height.
    const int y0 = rect.top() + (rect.height() - 12) / 2;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const char k = ring[y][x];
            // Splits the ring along the diagonal from lower left to upper right. The outer pixel
            // at (4, 0) sums to 4 and is grey; the one at (7, 11) sums to 18 and is white. Pixels
            // on the diagonal itself, sum 11, count as lit. A '.' leaves the background as it was.
            const bool lit = x + y >= 11;
            if (k == 'o')
                c.pixel(x0 + x, y0 + y, lit ? Pal::White : Pal::Grey);
            else if (k == 'i')
                c.pixel(x0 + x, y0 + y, lit ? Pal::Silver : Pal::Black);
            else if (k == 'w')
                c.pixel(x0 + x, y0 + y, Pal::White);
        }
    }
    // Where the live choice draws its caption, so that the two coincide.
    c.text(x0 + 18, rect.top() + (rect.height() - font.height()) / 2, caption, Pal::Black, font, false, true);
}

void progressBar(Canvas& c, const QRect& rect)
{
    // Paints an empty bar. The fill covers the whole rectangle, so the edge has to come after it.
    c.fill(rect, Pal::Silver);
    thinSunkenEdge(c, rect);
}

void volumeList(Canvas& c, const QRect& rect, const PixelFont& font)
{
    editBox(c, rect);
    const QRect inner = rect.adjusted(2, 2, -2, -2);
    constexpr int HeaderHeight = 17;
    constexpr int RowHeight = 17;
    struct Column {
        const char* caption;
        int width;
    };
    // The widths add up to 396, so `rect` must be at least 400 wide, bevels included, for the
    // headers to stay inside. The header and two rows need 55 in height.
    static const Column columns[] = {
        {"Том", 100}, {"Емкость", 83}, {"Доступно", 71}, {"Нужно", 71}, {"Разница", 71}};
    static const char* const rows[][5] = {
        {"C:", "12 Гбайт", "1234 Мбайт", "241 Мбайт", "993 Мбайт"},
        {"D:", "512 Мбайт", "0 Мбайт", "241 Мбайт", "-241 Мбайт"},
    };
    int x = inner.left();
    for (const Column& column : columns) {
        const QRect header(x, inner.top(), column.width, HeaderHeight);
        c.fill(header, Pal::Silver);
        raisedEdge(c, header);
        c.text(x + 6, inner.top() + 2, QString::fromUtf8(column.caption), Pal::Black, font);
        x += column.width;
    }
    const QImage drive = ImageLists::driveImage();
    QImage masked(drive.size(), QImage::Format_ARGB32);
    for (int py = 0; py < drive.height(); ++py) {
        for (int px = 0; px < drive.width(); ++px) {
            const QRgb p = drive.pixel(px, py);
            // Fuchsia marks the background of the drive image. Those pixels get alpha 0, which
            // Canvas::draw skips, so the white of the list shows through.
            masked.setPixel(px, py, p == Pal::rgb(Pal::Fuchsia) ? 0u : p);
        }
    }
    int y = inner.top() + HeaderHeight;
    for (const auto& row : rows) {
        c.draw(inner.left() + 2, y, masked);
        c.text(inner.left() + 20, y + 2, QString::fromUtf8(row[0]), Pal::Black, font);
        // Steps by the same widths as the headers and uses the same 6-pixel inset, so values line
        // up under their captions: the second column's text starts at 106 from the inner edge, the
        // third's at 189. The first column is handled apart because its text must clear the drive
        // image.
        int cx = inner.left() + columns[0].width;
        for (int i = 1; i < 5; ++i) {
            c.text(cx + 6, y + 2, QString::fromUtf8(row[i]), Pal::Black, font);
            cx += columns[i].width;
        }
        y += RowHeight;
    }
}

void componentTree(Canvas& c, const QRect& rect, const QString& rootText, const PixelFont& font)
{
    editBox(c, rect);
    const QRect inner = rect.adjusted(2, 2, -2, -2);
    constexpr int Indent = 36;
    const int rowTop = inner.top() + 1;
    // Plus box centred in the first indent, and the dotted line to the image.
    const int bx = inner.left() + Indent / 2 - 4;
    const int by = rowTop + 4;
    // With an indent of 36 the box covers columns 14 to 22 of the inner area. The dots start at
    // 24, leaving one pixel free beside the box, and take every second column up to 34, on the
    // box's middle row.
    for (int x = bx + 10; x < inner.left() + Indent; x += 2)
        c.pixel(x, by + 4, Pal::Grey);
    c.fill(QRect(bx, by, 9, 9), Pal::White);
    c.frame(QRect(bx, by, 9, 9), Pal::Grey);
    // Both strokes are five pixels long and cross at (bx + 4, by + 4), the centre of the 9-pixel
    // box.
    c.hline(bx + 2, bx + 6, by + 4, Pal::Black);
    c.vline(bx + 4, by + 2, by + 6, Pal::Black);
    const QImage state = ImageLists::stateImage(0);
    QImage opaque = state.convertToFormat(QImage::Format_ARGB32);
    c.draw(inner.left() + Indent, rowTop, opaque);
    // The text starts 36 pixels right of the state image's left edge, which is 72 from the inner
    // edge.
    c.text(inner.left() + Indent + 33 + 3, rowTop + 2, rootText, Pal::Black, font);
}

} // namespace Controls
