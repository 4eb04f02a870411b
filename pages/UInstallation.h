#pragma once

#include "widgets/TPage.h"

class TImage;

// The progress window.
class TfmInstall final : public TPage {
    Q_OBJECT

public:
    explicit TfmInstall(PageRegistry& registry);

    void FormCreate() override;

    TImage* Image1 = nullptr;
};
