#include "pages/UInstallation.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "widgets/TImage.h"

TfmInstall::TfmInstall(PageRegistry& registry)
    : TPage(registry, {QStringLiteral("fmInstall"), QStringLiteral("Установка Telvaro Brevix 2000"),
                       QSize(370, 118), TFrameStyle::SingleCloseMinimize}) {
    Image1 = new TImage(this, QStringLiteral("Image1"), QRect(0, 0, 369, 121),
                        QStringLiteral(":/pictures/fmInstall.bmp"));
}

void TfmInstall::FormCreate() {
    ApplyPictureRule(Image1, {1, 1});
}
