// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The page font is a bitmap font. Qt draws the glyphs of a bitmap font at
// their own size whatever the screen's scale, so on a screen scaled by 2 its
// text came out half as large as its spacing. This turns one bitmap strike
// of such a font into an outline font whose glyphs are the strike's pixels
// as squares: drawn at an em of `emPixels`, it gives exactly the strike's
// pixels, and at any whole multiple of that each pixel becomes a sharp
// block, as the page pictures do.
//
// Bold is the period's bold system font made from the same strike: each
// glyph emboldened by one pixel to the right and advanced one pixel wider,
// so that letters keep their gap; it is named as the bold face of the
// family.
enum class StrikeWeight { Regular, Bold };

// `font` is the TrueType file with the strike of height `strikePixels`;
// returns a TrueType file with the same names and character map, or an
// empty array when the font has no such strike.
QByteArray outlineFromBitmapStrike(const QByteArray& font, int strikePixels, int emPixels,
                                   StrikeWeight weight = StrikeWeight::Regular);

// The committed outline forms of the page font: its 13-pixel strike, which
// the pages draw at 11 pixels (8 points at 96 dpi), and its bold.
namespace PagePixelFont {
constexpr int strikePixels = 13;
constexpr int emPixels = 11;
constexpr const char* source = "fonts/ms_sans_serif.ttf";
constexpr const char* output = "fonts/ms_sans_serif_pixels.ttf";
constexpr const char* boldOutput = "fonts/ms_sans_serif_bold_pixels.ttf";
} // namespace PagePixelFont

QByteArray pagePixelFont(const QByteArray& pageFont, StrikeWeight weight = StrikeWeight::Regular);
