// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Palette.h"
#include "PixelFont.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// A picture being drawn. Coordinates are those of the page the picture lies
// on: the canvas knows where its picture control sits and shifts everything
// by that place, so that a painted field lands exactly under the live field.
class Canvas final {
public:
    Canvas(QSize size, QPoint place, int background = Pal::Silver);

    const QImage& image() const { return m_image; }
    QSize size() const { return m_image.size(); }
    // The picture's area in page coordinates.
    QRect area() const { return QRect(m_place, m_image.size()); }

    void pixel(int x, int y, int colour);
    void fill(const QRect& rect, int colour);
    // Inclusive end points.
    void hline(int x1, int x2, int y, int colour);
    void vline(int x, int y1, int y2, int colour);
    void frame(const QRect& rect, int colour);

    // Draws the opaque pixels of an ARGB image.
    void draw(int x, int y, const QImage& picture);

    int text(int x, int y, const QString& text, int colour, const PixelFont& font, bool bold = false,
             bool mnemonics = false);

private:
    QImage m_image;
    QPoint m_place;
};
