#pragma once

#include "widgets/TPage.h"

class TImage;

// The disk-space dialog.
class TfmFreeSpace final : public TPage {
    Q_OBJECT

public:
    explicit TfmFreeSpace(PageRegistry& registry);

    void FormCreate() override;

    TImage* Image1 = nullptr;
};
