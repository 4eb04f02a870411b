#pragma once

#include "widgets/TPage.h"

class TImage;

// The licence page.
class TfmInstall3 final : public TPage {
    Q_OBJECT

public:
    explicit TfmInstall3(PageRegistry& registry);

    void FormCreate() override;

    TImage* Image1 = nullptr;
};
