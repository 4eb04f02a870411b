#include "pages/Uinstall3.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "widgets/TImage.h"

TfmInstall3::TfmInstall3(PageRegistry& registry)
    : TPage(registry,
            {QStringLiteral("fmInstall3"), QStringLiteral("Лицензионное соглашение Telvaro Brevix 2000"),
             QSize(596, 407), TFrameStyle::SingleCloseMinimize}) {
    Image1 = new TImage(this, QStringLiteral("Image1"), QRect(0, 0, 593, 374),
                        QStringLiteral(":/pictures/fmInstall3.bmp"));
}

void TfmInstall3::FormCreate() {
    ApplyPictureRule(Image1, {172, 11});
}
