#include "pages/UInstall4.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "widgets/TImage.h"

TfmInstall4::TfmInstall4(PageRegistry& registry)
    : TPage(registry, {QStringLiteral("fmInstall4"), QStringLiteral("Размещение Telvaro Brevix 2000"),
                       QSize(595, 408), TFrameStyle::SingleCloseMinimize}) {
    Image1 = new TImage(this, QStringLiteral("Image1"), QRect(0, 0, 593, 377),
                        QStringLiteral(":/pictures/fmInstall4.bmp"));
}

void TfmInstall4::FormCreate() {
    ApplyPictureRule(Image1, {175, 11});
}
