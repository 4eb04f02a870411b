// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QVector>

// The sixteen colours of the standard Windows palette, in palette order.
namespace Pal {

enum Index : int {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
    Count
};

QRgb rgb(int index);
const QVector<QRgb>& colours();

// Palette index of an exact palette colour, or -1.
int indexOf(QRgb colour);

// Background of the highlighted menu icons (not a palette colour: those are 24-bit).
constexpr QRgb MenuHighlight = 0xff0a246a;

} // namespace Pal

// Maps every pixel of `image` to its palette index. Fails (returns a null image)
// if any pixel is not exactly one of the sixteen colours: the pictures must never
// contain blended or dithered pixels.
QImage toPaletteIndices(const QImage& image, QString* error);
