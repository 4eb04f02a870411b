#include "pages/UReboot.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "widgets/TImage.h"

TfmReboot::TfmReboot(PageRegistry& registry)
    : TPage(registry, {QStringLiteral("fmReboot"), QStringLiteral("Сообщение программы установки"),
                       QSize(397, 178), TFrameStyle::DialogNoSystemMenu}) {
    Image1 = new TImage(this, QStringLiteral("Image1"), QRect(0, -2, 393, 177),
                        QStringLiteral(":/pictures/fmReboot.bmp"));
}

void TfmReboot::FormCreate() {
    ApplyPictureRule(Image1, {1, 1});
}
