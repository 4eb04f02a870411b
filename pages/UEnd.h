/*
 * Declares the closing window and gives public access to its picture.
 */
#pragma once

#include "widgets/TPage.h"

class TImage;

// The finish window.
class TfmEnd final : public TPage {
    Q_OBJECT

public:
    explicit TfmEnd(PageRegistry& registry);

    void FormCreate() override;

    TImage* Image1 = nullptr;
};
