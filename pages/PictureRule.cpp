#include "pages/PictureRule.h"

#include "widgets/TImage.h"

void ApplyPictureRule(TImage* picture, QPoint samplePixel)
{
    picture->setTransparent(true);
    picture->setTransparentColorFromPixel(samplePixel);
}
