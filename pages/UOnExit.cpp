// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/UOnExit.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "pages/UExit.h"
#include "widgets/TImage.h"

#include <QPushButton>
#include <QTimer>

// Asks whether to abort and carries out the answer. The buttons record the choice in
// AbortConfirmed and close the window; ConfirmAbort, waiting in ShowModal, then reads the flag and
// on Yes swaps the asking page for the abort message. Pages with a timer come in through
// confirmAbortPaused instead.
TfmOnExit::TfmOnExit(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmOnExit"), QStringLiteral("Прерывание установки Telvaro Brevix 2000"),
                      QSize(365, 94), TFrameStyle::SingleCloseOnly})
{
    Image1 = new TImage(client(), QStringLiteral("Image1"), QRect(13, 9, 329, 41),
                        QStringLiteral(":/pictures/fmOnExit.bmp"));
    Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("&Нет"), QRect(276, 64, 82, 25));
    // No is the default button, so the default answer keeps the setup going.
    Button1->setDefault(true);
    Button2 = addButton(QStringLiteral("Button2"), QStringLiteral("Д&а"), QRect(187, 64, 82, 25));

    connect(Button1, &QPushButton::clicked, this, &TfmOnExit::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfmOnExit::Button2Click);
}

void TfmOnExit::FormCreate()
{
    applyPictureRule(Image1, {1, 1});
}

void TfmOnExit::Button1Click()
{
    AbortConfirmed = false;
    Close();
}

void TfmOnExit::Button2Click()
{
    // Set before Close, because ConfirmAbort reads the flag as soon as the modal call returns.
    AbortConfirmed = true;
    Close();
}

bool ConfirmAbort(Page* page)
{
    TfmOnExit* question = page->registry().fmOnExit();
    // Only the Yes button aborts; any other way of closing the question is No.
    question->AbortConfirmed = false;
    question->ShowModal(page);
    if (question->AbortConfirmed) {
        page->Hide();
        page->registry().fmExit()->Show();
    }
    return !question->AbortConfirmed;
}

bool confirmAbortPaused(Page* page, QTimer* timer)
{
    timer->stop();
    const bool goOn = ConfirmAbort(page);
    // After Yes the timer stays stopped, since the page it would move on is already hidden.
    if (goOn)
        timer->start();
    return goOn;
}
