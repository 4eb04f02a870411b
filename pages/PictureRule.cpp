// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/PictureRule.h"

#include "widgets/TImage.h"

void applyPictureRule(TImage* picture, QPoint samplePixel)
{
    picture->setTransparent(true);
    picture->setTransparentColorFromPixel(samplePixel);
}
