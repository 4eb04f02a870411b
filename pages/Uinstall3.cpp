// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/Uinstall3.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UOnExit.h"
#include "pages/WizardButtons.h"
#include "widgets/ResourceData.h"
#include "widgets/TClassicStyle.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TMemo.h"
#include "widgets/TRadioButton.h"

#include <QFont>
#include <QPushButton>
#include <QRadioButton>

namespace {

QRadioButton* newRadioButton(QWidget* page, const QString& name, const QString& caption,
                             const QRect& geometry)
{
    auto* button = new TRadioButton(page, name, caption, geometry);
    // A choice paints its whole rectangle, so the choice painted in the page
    // picture beneath it does not show through.
    button->setAutoFillBackground(true);
    return button;
}

} // namespace

QString licenceText()
{
    QString text = QString::fromUtf8(resourceData(QStringLiteral(":/licence.txt")));
    // The last line ends with a line break; the box shows no empty line after it.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

TfmInstall3::TfmInstall3(PageRegistry& registry)
    : Page(registry,
           {QStringLiteral("fmInstall3"), QStringLiteral("Лицензионное соглашение Telvaro Brevix 2000"),
            QSize(596, 407), TFrameStyle::SingleCloseMinimize})
{
    Image1 = new TImage(client(), QStringLiteral("Image1"), QRect(0, 0, 593, 374),
                        QStringLiteral(":/pictures/fmInstall3.bmp"));
    lbName = new TLabel(client(), QStringLiteral("lbName"), QRect(322, 69, 222, 13));
    lbIO = new TLabel(client(), QStringLiteral("lbIO"), QRect(322, 85, 175, 17));
    lbOrg = new TLabel(client(), QStringLiteral("lbOrg"), QRect(322, 100, 183, 17));

    Memo1 = new TMemo(client(), QStringLiteral("Memo1"), QRect(183, 157, 406, 160));
    QFont memoFont(QStringLiteral("Times New Roman"));
    memoFont.setPixelSize(12);
    memoFont.setBold(true);
    // The agreement is fixed text the font covers whole; no fallback fonts
    // need be looked up for it. Like every text it is drawn unsmoothed and
    // unshaped.
    memoFont.setStyleStrategy(QFont::StyleStrategy(ClassicTextStrategy | QFont::NoFontMerging));
    // Unsmoothed letters need whole-pixel widths, or their gaps go uneven.
    memoFont.setHintingPreference(QFont::PreferFullHinting);
    Memo1->setFont(memoFont);
    Memo1->setLines(licenceText());

    // Auto-exclusive radio buttons of one parent form one group, and the
    // group may start with neither checked; the arrow keys check a choice,
    // so Next follows them.
    RadioButton1 = newRadioButton(client(), QStringLiteral("RadioButton1"),
                                  QStringLiteral("&Я принимаю условия лицензионного соглашения"),
                                  QRect(184, 326, 273, 17));
    RadioButton2 = newRadioButton(client(), QStringLiteral("RadioButton2"),
                                  QStringLiteral("Я не принима&ю условий лицензионного соглашения (выход)"),
                                  QRect(184, 345, 337, 17));

    std::tie(btnNext, btnBack, btnHelp, btnCancel) = addWizardButtons(this);
    btnNext->setEnabled(false);

    connect(RadioButton1, &QRadioButton::clicked, this, &TfmInstall3::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TfmInstall3::RadioButton2Click);
    connect(btnNext, &QPushButton::clicked, this, &TfmInstall3::btnNextClick);
    connect(btnBack, &QPushButton::clicked, this, &TfmInstall3::btnBackClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfmInstall3::btnCancelClick);
}

void TfmInstall3::FormCreate()
{
    applyPictureRule(Image1, {172, 11});
}

void TfmInstall3::RadioButton1Click()
{
    btnNext->setEnabled(true);
}

void TfmInstall3::RadioButton2Click()
{
    btnNext->setEnabled(true);
}

void TfmInstall3::btnNextClick()
{
    if (RadioButton2->isChecked())
        ConfirmAbort(this);
    if (RadioButton1->isChecked()) {
        Hide();
        registry().fmInstall4()->Show();
    }
}

void TfmInstall3::btnBackClick()
{
    Hide();
    registry().fmInstall2()->Show();
}

void TfmInstall3::btnCancelClick()
{
    ConfirmAbort(this);
}

void TfmInstall3::FormClose(TCloseAction& action)
{
    if (ConfirmAbort(this))
        action = TCloseAction::None;
}
