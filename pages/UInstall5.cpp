#include "pages/UInstall5.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "widgets/TImage.h"

TfmInstall5::TfmInstall5(PageRegistry& registry)
    : TPage(registry, {QStringLiteral("fmInstall5"), QStringLiteral("Telvaro Brevix 2000: выбор компонентов"),
                       QSize(594, 408), TFrameStyle::SingleCloseMinimize}) {
    Image1 = new TImage(this, QStringLiteral("Image1"), QRect(-2, -1, 595, 377),
                        QStringLiteral(":/pictures/fmInstall5.bmp"));
}

void TfmInstall5::FormCreate() {
    ApplyPictureRule(Image1, {174, 15});
}
