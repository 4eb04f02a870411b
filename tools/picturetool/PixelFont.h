// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QStringList>

// A font drawn pixel by pixel, without antialiasing, from one pinned font
// file. Bitmap strikes come out exactly as stored; outlines are rasterised
// and cut at a fixed coverage threshold. Bold is made the way the period's
// graphics engine made it from a regular face: every glyph is drawn twice,
// one pixel apart, and advances by one pixel more.
class PixelFont final {
public:
    PixelFont() = default;
    PixelFont(const QString& fileName, int pixelSize, int threshold = 128);

    bool isValid() const { return m_font.isValid(); }
    int ascent() const { return m_ascent; }
    int height() const { return m_height; }

    // Width of `text`; with `mnemonics`, "&" marks the next character as an
    // accelerator (drawn underlined) and "&&" stands for one "&".
    int width(const QString& text, bool bold = false, bool mnemonics = false) const;

    // Draws `text` with its cell's top-left corner at (x, top) into a 32-bit
    // image and returns the width drawn.
    int draw(QImage& image, int x, int top, const QString& text, QRgb colour, bool bold = false,
             bool mnemonics = false) const;

    // Breaks `text` at blanks into lines no wider than `maxWidth`. Blanks
    // inside a line are kept as they are; blanks at a break are dropped.
    QStringList wrap(const QString& text, int maxWidth, bool bold = false) const;

private:
    struct Glyph {
        QImage coverage; // Format_Alpha8
        QPoint offset;   // of the coverage's top-left from the pen on the baseline
        int advance = 0;
    };
    const Glyph& glyph(QChar character) const;

    QRawFont m_font;
    int m_threshold = 128;
    int m_ascent = 0;
    int m_height = 0;
    mutable QHash<char16_t, Glyph> m_glyphs;
};
