// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/UInstall2.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "pages/UOnExit.h"
#include "pages/Uinstall3.h"
#include "pages/WizardButtons.h"
#include "widgets/TEdit.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"

#include <QPushButton>

// Collects three text fields and hands them to the licence page. The constructor creates the
// fields and buttons, with Back disabled because no earlier page can be returned to from here.
// Next writes the texts into the licence page's labels and then swaps the windows. Cancel and the
// close box ask the same abort question, but only the close box uses the answer.
TfmInstall2::TfmInstall2(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmInstall2"), QStringLiteral("Вас приветствует Telvaro Brevix 2000"),
                      QSize(596, 407), TFrameStyle::SingleCloseMinimize})
{
    imgInstall2 = new TImage(client(), QStringLiteral("imgInstall2"), QRect(-1, 0, 595, 377),
                             QStringLiteral(":/pictures/fmInstall2.bmp"));
    edName = new TEdit(client(), QStringLiteral("edName"), QRect(185, 137, 248, 21));
    edIO = new TEdit(client(), QStringLiteral("edIO"), QRect(185, 185, 95, 21));
    edOrg = new TEdit(client(), QStringLiteral("edOrg"), QRect(185, 234, 248, 21));
    std::tie(btnNext, btnBack, btnHelp, btnCancel) = addWizardButtons(this);
    btnBack->setEnabled(false);
    // The page opens with the cursor in the name field.
    edName->setFocus();

    connect(btnNext, &QPushButton::clicked, this, &TfmInstall2::btnNextClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfmInstall2::btnCancelClick);
}

void TfmInstall2::FormCreate()
{
    applyPictureRule(imgInstall2, {386, 182});
}

void TfmInstall2::btnNextClick()
{
    // The texts go over unchecked, so empty fields give empty captions. Another Next copies them
    // again and replaces the earlier ones.
    TfmInstall3* licence = registry().fmInstall3();
    licence->lbName->setCaption(edName->text());
    licence->lbIO->setCaption(edIO->text());
    licence->lbOrg->setCaption(edOrg->text());
    Hide();
    licence->Show();
}

void TfmInstall2::btnCancelClick()
{
    ConfirmAbort(this);
}

void TfmInstall2::FormClose(TCloseAction& action)
{
    // True cancels the close; false leaves the action alone.
    if (ConfirmAbort(this))
        action = TCloseAction::None;
}
