#include "pages/PictureRule.h"

#include "widgets/TImage.h"

void applyPictureRule(TImage* picture, QPoint samplePixel)
{
    picture->setTransparent(true);
    picture->setTransparentColorFromPixel(samplePixel);
}
