#pragma once

#include <QPoint>

class TImage;

// Makes the colour of the sample pixel transparent in the page picture, so
// the page's own face colour shows wherever the bitmap paints its face.
void applyPictureRule(TImage* picture, QPoint samplePixel);
