#pragma once

#include "widgets/TPage.h"

class TImage;

// The component page.
class TfmInstall5 final : public TPage {
    Q_OBJECT

public:
    explicit TfmInstall5(PageRegistry& registry);

    void FormCreate() override;

    TImage* Image1 = nullptr;
};
