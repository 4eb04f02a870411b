// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

// Keeps an RGB32 image and its position on a page. Drawing calls take page coordinates and
// subtract that position before touching the image. Shape and picture drawing is clipped to the
// image, so callers may pass geometry that hangs over its edges. Later calls paint over earlier
// ones.
Canvas::Canvas(QSize size, QPoint place, int background)
    : m_image(size, QImage::Format_RGB32)
    , m_place(place)
{
    m_image.fill(Pal::rgb(background));
}

void Canvas::pixel(int x, int y, int colour)
{
    const QPoint p(x - m_place.x(), y - m_place.y());
    if (m_image.rect().contains(p))
        m_image.setPixel(p, Pal::rgb(colour));
}

void Canvas::fill(const QRect& rect, int colour)
{
    // Clipping first keeps the raw scan-line writes in bounds. With no overlap the rectangle is
    // empty, right and bottom are -1, and neither loop runs.
    const QRect r = rect.translated(-m_place).intersected(m_image.rect());
    const QRgb value = Pal::rgb(colour);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            line[x] = value;
    }
}

void Canvas::hline(int x1, int x2, int y, int colour)
{
    // A reversed span draws nothing. Without the test, QRect's intersection would swap the ends
    // and paint it.
    if (x2 >= x1)
        fill(QRect(QPoint(x1, y), QPoint(x2, y)), colour);
}

void Canvas::vline(int x, int y1, int y2, int colour)
{
    if (y2 >= y1)
        fill(QRect(QPoint(x, y1), QPoint(x, y2)), colour);
}

void Canvas::frame(const QRect& rect, int colour)
{
    hline(rect.left(), rect.right(), rect.top(), colour);
    hline(rect.left(), rect.right(), rect.bottom(), colour);
    vline(rect.left(), rect.top(), rect.bottom(), colour);
    vline(rect.right(), rect.top(), rect.bottom(), colour);
}

void Canvas::draw(int x, int y, const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    for (int py = 0; py < source.height(); ++py) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(py));
        for (int px = 0; px < source.width(); ++px) {
            // Partly transparent pixels are skipped, not blended.
            if (qAlpha(line[px]) == 255) {
                const QPoint p(x + px - m_place.x(), y + py - m_place.y());
                if (m_image.rect().contains(p))
                    m_image.setPixel(p, line[px]);
            }
        }
    }
}

int Canvas::text(int x, int y, const QString& text, int colour, const PixelFont& font, bool bold,
                 bool mnemonics)
{
    // The font writes straight into the image, so the shift happens here.
    return font.draw(m_image, x - m_place.x(), y - m_place.y(), text, Pal::rgb(colour), bold, mnemonics);
}
