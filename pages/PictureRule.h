// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

class TImage;

// Makes the colour of the sample pixel transparent in the page picture, so
// the page's own face colour shows wherever the bitmap paints its face.
void applyPictureRule(TImage* picture, QPoint samplePixel);
