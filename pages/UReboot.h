#pragma once

#include "widgets/TPage.h"

class TImage;

// The restart question.
class TfmReboot final : public TPage {
    Q_OBJECT

public:
    explicit TfmReboot(PageRegistry& registry);

    void FormCreate() override;

    TImage* Image1 = nullptr;
};
