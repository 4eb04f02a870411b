#pragma once

#include "widgets/TPage.h"

class TImage;

// The destination page.
class TfmInstall4 final : public TPage {
    Q_OBJECT

public:
    explicit TfmInstall4(PageRegistry& registry);

    void FormCreate() override;

    TImage* Image1 = nullptr;
};
