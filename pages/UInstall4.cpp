// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/UInstall4.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "pages/UFreeSpace.h"
#include "pages/UInstall5.h"
#include "pages/UOnExit.h"
#include "pages/Uinstall3.h"
#include "pages/VolumeTable.h"
#include "pages/WizardButtons.h"
#include "widgets/TEdit.h"
#include "widgets/TImage.h"
#include "widgets/TListView.h"

#include <QPushButton>

// Lets the user choose an installation folder by typing it or by focusing a volume row. The
// constructor connects the row change before FormCreate adds the rows and moves the focus, so that
// first move already fills in the path. Next depends on the focused row and opens either the
// disk-space dialog or the component page.
TfmInstall4::TfmInstall4(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmInstall4"), QStringLiteral("Размещение Telvaro Brevix 2000"),
                      QSize(595, 408), TFrameStyle::SingleCloseMinimize})
{
    Image1 = new TImage(client(), QStringLiteral("Image1"), QRect(0, 0, 593, 377),
                        QStringLiteral(":/pictures/fmInstall4.bmp"));
    edPath = new TEdit(client(), QStringLiteral("edPath"), QRect(186, 39, 306, 21),
                       QStringLiteral("C:\\Program Files\\Telvaro Brevix\\"));
    Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("О&бзор..."), QRect(501, 38, 84, 24));
    ListView1 = createVolumeTable(client(), QRect(186, 91, 400, 144));
    std::tie(btnNext, btnBack, btnHelp, btnCancel) = addWizardButtons(this);

    connect(ListView1, &TListView::itemChange, this, &TfmInstall4::ListView1Change);
    connect(btnNext, &QPushButton::clicked, this, &TfmInstall4::btnNextClick);
    connect(btnBack, &QPushButton::clicked, this, &TfmInstall4::btnBackClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfmInstall4::btnCancelClick);
}

void TfmInstall4::FormCreate()
{
    applyPictureRule(Image1, {175, 11});
    addVolumeRows(ListView1);
    // Focus only: the row is not selected. Its change sets the folder.
    ListView1->setFocusedItem(ListView1->topLevelItem(1));
}

void TfmInstall4::ListView1Change(QTreeWidgetItem* item)
{
    // Replaces the whole path, including one typed by hand: a row reading "C:" gives "C:\Program
    // Files\Telvaro Brevix\". A null item leaves the path unchanged.
    if (item)
        edPath->setText(item->text(0) + QStringLiteral("\\Program Files\\Telvaro Brevix\\"));
}

void TfmInstall4::btnNextClick()
{
    // The focused row decides here, not the text in edPath. Without a focused row Next does
    // nothing.
    const QTreeWidgetItem* focused = ListView1->focusedItem();
    if (!focused)
        return;
    // The page stays visible under the modal dialog, so another volume can be chosen afterwards.
    if (focused->text(0) == QLatin1String("D:")) {
        registry().fmFreeSpace()->ShowModal(this);
        return;
    }
    Hide();
    registry().fmInstall5()->Show();
}

void TfmInstall4::btnBackClick()
{
    Hide();
    registry().fmInstall3()->Show();
}

void TfmInstall4::btnCancelClick()
{
    ConfirmAbort(this);
}

void TfmInstall4::FormClose(TCloseAction& action)
{
    // True keeps the close from going ahead by setting None.
    if (ConfirmAbort(this))
        action = TCloseAction::None;
}
