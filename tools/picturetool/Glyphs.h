// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The program's small pictures, drawn in the sixteen colours. Each is an
// ARGB image whose pixels are either fully transparent or a palette colour.
namespace Glyphs {

// 32 x 32: a computer with a compact disc in front of it.
QImage setupIcon();
// 16 x 16: the same, drawn for the small size.
QImage smallSetupIcon();
// The four-piece puzzle square: 32 x 32 as a message icon, or smaller as a
// badge laid over another picture.
QImage puzzleIcon(int cell = 13);
// 32 x 32: the letter i in a speech balloon.
QImage informationIcon();
// 32 x 32: a yellow warning triangle.
QImage warningIcon();

// 16 x 16 pictures for lists and menus.
QImage hardDrive();
QImage compactDisc(int diameter);
QImage redCross();
QImage digitOne();
QImage twoSquares();

// The banner of coloured puzzle pieces at the top of the steps column.
QImage puzzleBanner(int width, int height);

// The smallest rectangle holding every opaque pixel.
QRect opaqueBounds(const QImage& picture);
// `over` drawn onto `under` at `at`, opaque pixels only.
QImage composed(const QImage& under, const QImage& over, QPoint at);

} // namespace Glyphs
