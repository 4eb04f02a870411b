// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "PixelFont.h"

#include <QRect>
#include <QString>
#include <QStringList>

// The two type faces of the pictures.
struct Fonts {
    PixelFont ui;    // the 8-point dialog font
    PixelFont title; // large headings
};

// Painted counterparts of the live controls, in the period's look: two-pixel
// bevels of white, silver, grey and black. Every rectangle is the live
// control's geometry on its page.
namespace Controls {

void raisedEdge(Canvas& canvas, const QRect& rect);
void sunkenEdge(Canvas& canvas, const QRect& rect);
void thinSunkenEdge(Canvas& canvas, const QRect& rect);
void etchedLine(Canvas& canvas, int x1, int x2, int y);

// `caption` may carry an "&" accelerator. A default button has the extra black frame.
void button(Canvas& canvas, const QRect& rect, const QString& caption, const PixelFont& font,
            bool isDefault = false);
void editBox(Canvas& canvas, const QRect& rect);
void textBox(Canvas& canvas, const QRect& rect);
void radioButton(Canvas& canvas, const QRect& rect, const QString& caption, const PixelFont& font);
void progressBar(Canvas& canvas, const QRect& rect);
void volumeList(Canvas& canvas, const QRect& rect, const PixelFont& font);
void componentTree(Canvas& canvas, const QRect& rect, const QString& rootText, const PixelFont& font);

} // namespace Controls
