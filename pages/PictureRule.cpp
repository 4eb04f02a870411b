#include "pages/PictureRule.h"

#include "widgets/TImage.h"

void ApplyPictureRule(TImage* picture, QPoint samplePixel)
{
    picture->setTransparent(true);
    picture->setTransparentColor(picture->picture().pixelColor(samplePixel));
}
