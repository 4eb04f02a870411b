#include "pages/UEnd.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "widgets/TImage.h"

TfmEnd::TfmEnd(PageRegistry& registry)
    : TPage(registry, {QStringLiteral("fmEnd"), QStringLiteral("Установка Telvaro Brevix 2000"),
                       QSize(298, 92), TFrameStyle::DialogClose}) {
    Image1 = new TImage(this, QStringLiteral("Image1"), QRect(0, 0, 305, 97),
                        QStringLiteral(":/pictures/fmEnd.bmp"));
}

void TfmEnd::FormCreate() {
    ApplyPictureRule(Image1, {1, 1});
}
