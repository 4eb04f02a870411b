#pragma once

#include "widgets/TPage.h"

class TImage;

// The customer information page.
class TfmInstall2 final : public TPage {
    Q_OBJECT

public:
    explicit TfmInstall2(PageRegistry& registry);

    void FormCreate() override;

    TImage* imgInstall2 = nullptr;
};
