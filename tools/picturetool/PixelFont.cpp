// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelFont.h"

#include <QtMath>

// Turns font outlines or strikes into hard-edged text. Measuring and drawing both expand the
// mnemonics first and then fetch each glyph from a cache that is filled on first use, so they
// agree on every advance. Wrapping relies on the same measurement to choose its breaks. If the
// font fails to load, ascent and height stay 0.
PixelFont::PixelFont(const QString& fileName, int pixelSize, int threshold)
    : m_font(fileName, pixelSize, QFont::PreferFullHinting)
    , m_threshold(threshold)
{
    if (m_font.isValid()) {
        m_ascent = qRound(m_font.ascent());
        m_height = m_ascent + qRound(m_font.descent());
    }
}

// The reference points into the cache, and a later insertion may move the entries, so finish with
// one glyph before asking for the next.
const PixelFont::Glyph& PixelFont::glyph(QChar character) const
{
    const auto found = m_glyphs.constFind(character.unicode());
    if (found != m_glyphs.constEnd())
        return *found;

    Glyph result;
    const QList<quint32> indexes = m_font.glyphIndexesForString(QString(character));
    if (!indexes.isEmpty()) {
        const quint32 index = indexes.first();
        const QList<QPointF> advances = m_font.advancesForGlyphIndexes(indexes);
        // Whole-pixel advances keep the pen on the grid.
        result.advance = advances.isEmpty() ? 0 : qRound(advances.first().x());
        result.coverage = m_font.alphaMapForGlyph(index, QRawFont::PixelAntialiasing)
                              .convertToFormat(QImage::Format_Alpha8);
        const QRectF box = m_font.boundingRect(index);
        // The offset is rounded down: a box at (0.4, -8.3) gives (0, -9), which is nine rows above
        // the baseline.
        result.offset = QPoint(qFloor(box.left()), qFloor(box.top()));
    }
    return *m_glyphs.insert(character.unicode(), result);
}

namespace {

// One character of a caption: what to draw and whether it is underlined.
struct Shown {
    QChar character;
    bool underlined;
};

QVector<Shown> shownCharacters(const QString& text, bool mnemonics)
{
    QVector<Shown> shown;
    for (int i = 0; i < text.size(); ++i) {
        // "R&&D" becomes "R&D" with nothing underlined, "&OK" underlines the O, and an & at the
        // very end is kept as an ordinary character.
        if (mnemonics && text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            shown.append({text.at(i), text.at(i) != QLatin1Char('&')});
        } else {
            shown.append({text.at(i), false});
        }
    }
    return shown;
}

} // namespace

int PixelFont::width(const QString& text, bool bold, bool mnemonics) const
{
    int total = 0;
    // Bold adds one pixel per character, blanks included.
    for (const Shown& s : shownCharacters(text, mnemonics))
        total += glyph(s.character).advance + (bold ? 1 : 0);
    return total;
}

int PixelFont::draw(QImage& image, int x, int top, const QString& text, QRgb colour, bool bold,
                    bool mnemonics) const
{
    const int baseline = top + m_ascent;
    const QRect bounds = image.rect();
    int pen = x;
    for (const Shown& s : shownCharacters(text, mnemonics)) {
        const Glyph& g = glyph(s.character);
        const int advance = g.advance + (bold ? 1 : 0);
        // For bold, the second pass repeats the glyph one pixel to the right.
        for (int smear = 0; smear <= (bold ? 1 : 0); ++smear) {
            for (int gy = 0; gy < g.coverage.height(); ++gy) {
                const uchar* line = g.coverage.constScanLine(gy);
                for (int gx = 0; gx < g.coverage.width(); ++gx) {
                    const QPoint p(pen + g.offset.x() + gx + smear, baseline + g.offset.y() + gy);
                    // At a threshold of 128, a coverage of 127 is skipped and 128 is painted in
                    // full colour. Pixels outside the image are dropped, but the pen still
                    // advances.
                    if (line[gx] >= m_threshold && bounds.contains(p))
                        image.setPixel(p, colour);
                }
            }
        }
        if (s.underlined) {
            // One row below the baseline, across the character cell.
            for (int ux = pen; ux < pen + advance; ++ux) {
                const QPoint p(ux, baseline + 1);
                if (bounds.contains(p))
                    image.setPixel(p, colour);
            }
        }
        pen += advance;
    }
    return pen - x;
}

// Each pass takes at least one character, so the loop ends. With room for five equal characters,
// "aa bb  cc" gives "aa bb" and "cc". An & counts as an ordinary character here.
QStringList PixelFont::wrap(const QString& text, int maxWidth, bool bold) const
{
    QStringList lines;
    int start = 0;
    while (start < text.size()) {
        int end = text.size();
        if (width(text.mid(start), bold) > maxWidth) {
            // The last blank that still lets the line fit; a word longer than
            // the line stays whole.
            int fit = -1;
            for (int i = start + 1; i < text.size(); ++i) {
                // Considers just the first blank of a run, so that trailing blanks do not count
                // towards the width.
                if (text.at(i) == QLatin1Char(' ') && text.at(i - 1) != QLatin1Char(' ')) {
                    if (width(text.mid(start, i - start), bold) > maxWidth)
                        break;
                    fit = i;
                }
            }
            // Not even the first word fits, so the line runs to the next blank, or to the end of
            // the text if there is none.
            if (fit < 0)
                fit = text.indexOf(QLatin1Char(' '), start + 1);
            if (fit > 0)
                end = fit;
        }
        lines.append(text.mid(start, end - start));
        start = end;
        while (start < text.size() && text.at(start) == QLatin1Char(' '))
            ++start;
    }
    return lines;
}
