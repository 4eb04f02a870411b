// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageLists.h"

#include "Glyphs.h"
#include "Palette.h"

namespace ImageLists {

namespace {

// Builds the small list, tree and menu bitmaps by pasting partly transparent glyphs onto a solid
// background colour. Callers of this helper get a 32-bit RGB image: the background shows wherever
// the glyph is transparent, so no alpha is left in the result. The component tree images and one
// of the menu icons share the same state glyph lookup, while the setup icon and its mask start
// from the same drawing so that they match pixel for pixel.
QImage onBackground(const QImage& picture, QRgb background)
{
    QImage image(picture.size(), QImage::Format_ARGB32);
    image.fill(background);
    return Glyphs::composed(image, picture, QPoint()).convertToFormat(QImage::Format_RGB32);
}

// The glyph of each install state, 16 x 16.
QImage stateGlyph(int index, int discDiameter)
{
    // Index 0 and index 3 both end up with the plain drive; in stateImage they differ by the face
    // colour alone.
    const QImage drive = Glyphs::hardDrive();
    switch (index) {
    case 1:
        return Glyphs::composed(drive, Glyphs::digitOne(), QPoint(10, 6));
    case 2:
        return Glyphs::redCross();
    case 4: {
        QImage cell(16, 16, QImage::Format_ARGB32);
        cell.fill(Qt::transparent);
        // Centres the disc in the cell, rounding towards the top left: a diameter of 13 starts at
        // 1, and 15 starts at 0.
        const int at = (16 - discDiameter) / 2;
        return Glyphs::composed(cell, Glyphs::compactDisc(discDiameter), QPoint(at, at));
    }
    default:
        return drive;
    }
}

} // namespace

QImage driveImage()
{
    return onBackground(Glyphs::hardDrive(), Pal::rgb(Pal::Fuchsia));
}

QImage stateImage(int index)
{
    constexpr int Width = 33;
    constexpr int Height = 16;
    const int face = index == 0 ? Pal::Silver : Pal::Fuchsia;
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Pal::rgb(face));

    // Dotted light edge along the top and the left.
    for (int x = 0; x < Width - 1; x += 2)
        image.setPixel(x, 0, Pal::rgb(Pal::White));
    // The dots touch column 0 and row 0 alone, so pixel (1, 1) keeps the face colour.
    for (int y = 0; y < Height - 1; y += 2)
        image.setPixel(0, y, Pal::rgb(Pal::White));
    // Shadow: grey inside, black outside, along the right and the bottom.
    for (int y = 1; y < Height - 1; ++y)
        image.setPixel(Width - 2, y, Pal::rgb(Pal::Grey));
    // Starts at 1 so that the white dot at (0, 14) survives.
    for (int x = 1; x < Width - 1; ++x)
        image.setPixel(x, Height - 2, Pal::rgb(Pal::Grey));
    for (int y = 0; y < Height; ++y)
        image.setPixel(Width - 1, y, Pal::rgb(Pal::Black));
    for (int x = 0; x < Width; ++x)
        image.setPixel(x, Height - 1, Pal::rgb(Pal::Black));

    // The glyph, centred in the face left of the arrow.
    const QImage glyph = stateGlyph(index, 13);
    // Centring uses the opaque box, not the 16 x 16 cell, within columns 2 to 18 and rows 1 to 13.
    // A box 13 wide starting at column 1 gives 2 + 2 - 1 = 3, so its pixels begin at column 4.
    const QRect bounds = Glyphs::opaqueBounds(glyph);
    const QPoint at(2 + (17 - bounds.width()) / 2 - bounds.left(),
                    1 + (13 - bounds.height()) / 2 - bounds.top());
    image = Glyphs::composed(image, glyph, at).convertToFormat(QImage::Format_RGB32);

    // The small drop-down arrow.
    for (int row = 0; row < 3; ++row) {
        // Rows 6, 7 and 8 get 5, 3 and 1 pixels, all centred on column 25.
        for (int x = 23 + row; x <= 27 - row; ++x)
            image.setPixel(x, 6 + row, Pal::rgb(Pal::Black));
    }
    return image;
}

QImage menuIcon(int number, bool highlighted)
{
    constexpr int Width = 23;
    constexpr int Height = 17;
    QImage cell(Width, Height, QImage::Format_ARGB32);
    cell.fill(Qt::transparent);
    const QImage drive = Glyphs::hardDrive();
    switch (number) {
    case 1:
        cell = Glyphs::composed(cell, drive, QPoint(2, 1));
        break;
    case 2:
        // One pixel further left than in case 1, which leaves columns 17 to 22 for the squares.
        cell = Glyphs::composed(cell, drive, QPoint(1, 1));
        cell = Glyphs::composed(cell, Glyphs::twoSquares(), QPoint(17, 3));
        break;
    case 3:
        cell = Glyphs::composed(cell, Glyphs::compactDisc(15), QPoint(3, 1));
        break;
    case 4:
        cell = Glyphs::composed(cell, Glyphs::compactDisc(15), QPoint(1, 1));
        cell = Glyphs::composed(cell, Glyphs::twoSquares(), QPoint(17, 3));
        break;
    case 5:
        cell = Glyphs::composed(cell, stateGlyph(1, 15), QPoint(2, 1));
        break;
    default:
        cell = Glyphs::composed(cell, Glyphs::redCross(), QPoint(3, 1));
        break;
    }
    return onBackground(cell, highlighted ? Pal::MenuHighlight : Pal::rgb(Pal::Silver));
}

namespace {

QImage setupIconOfSize(int size)
{
    // Any size other than 16 yields the large drawing.
    return size == 16 ? Glyphs::smallSetupIcon() : Glyphs::setupIcon();
}

} // namespace

QImage setupIconOnFuchsia(int size)
{
    return onBackground(setupIconOfSize(size), Pal::rgb(Pal::Fuchsia));
}

QImage setupIconMask(int size)
{
    const QImage icon = setupIconOfSize(size);
    QImage mask(icon.size(), QImage::Format_Indexed8);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < icon.height(); ++y) {
        // On an indexed image setPixel takes a colour table index, not a colour. Anything less
        // than fully opaque counts as transparent.
        for (int x = 0; x < icon.width(); ++x)
            mask.setPixel(x, y, qAlpha(icon.pixel(x, y)) == 255 ? 0 : 1);
    }
    return mask;
}

} // namespace ImageLists
