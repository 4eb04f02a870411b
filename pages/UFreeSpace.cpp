#include "pages/UFreeSpace.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "widgets/TImage.h"

TfmFreeSpace::TfmFreeSpace(PageRegistry& registry)
    : TPage(registry, {QStringLiteral("fmFreeSpace"), QStringLiteral("Недостаточно места на диске"),
                       QSize(426, 251), TFrameStyle::DialogClose, TPlacement::Fixed, QPoint(308, 214)}) {
    Image1 = new TImage(this, QStringLiteral("Image1"), QRect(0, 0, 425, 249),
                        QStringLiteral(":/pictures/fmFreeSpace.bmp"));
}

void TfmFreeSpace::FormCreate() {
    ApplyPictureRule(Image1, {1, 1});
}
