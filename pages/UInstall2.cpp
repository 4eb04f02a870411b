#include "pages/UInstall2.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "widgets/TImage.h"

TfmInstall2::TfmInstall2(PageRegistry& registry)
    : TPage(registry, {QStringLiteral("fmInstall2"), QStringLiteral("Вас приветствует Telvaro Brevix 2000"),
                       QSize(596, 407), TFrameStyle::SingleCloseMinimize}) {
    imgInstall2 = new TImage(this, QStringLiteral("imgInstall2"), QRect(-1, 0, 595, 377),
                             QStringLiteral(":/pictures/fmInstall2.bmp"));
}

void TfmInstall2::FormCreate() {
    ApplyPictureRule(imgInstall2, {386, 182});
}
