// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "pages/UInstall5.h"
#include "pages/UOnExit.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

// One digit per component, found by its index. Both tables use the same index, so adding or
// removing a component means editing the same position in each.
const char ComponentLevels[] = "0122333333332221223332333333333333322212"
                               "2233233223332231222222222212222332222123"
                               "4443444222232333333332223232222333333332"
                               "3322233332333332332223321233333333334333"
                               "2333333333333333";
const char ComponentImages[] = "0030333133113130311110111111113111132103"
                               "4031031111113110331313221303311111133000"
                               "3343333113110321211112223312101111111313"
                               "3331033130331311111303110011113111311111"
                               "0331311111311333";
// The extra 1 is the string's terminating null. This catches a missing or surplus digit, but not a
// wrong one.
static_assert(sizeof(ComponentLevels) == ComponentCount + 1 && sizeof(ComponentImages) == ComponentCount + 1);

} // namespace

int expectedLevel(int index)
{
    // The range is tested before the table is read, and -1 cannot be mistaken for a digit. Index 3
    // holds '2', so the result is 2.
    return index >= 0 && index < ComponentCount ? ComponentLevels[index] - '0' : -1;
}

int expectedImage(int index)
{
    return index >= 0 && index < ComponentCount ? ComponentImages[index] - '0' : -1;
}

QList<int> componentImages(const TfmInstall5* page)
{
    QList<int> images;
    for (int i = 0; i < page->nodeCount(); ++i)
        images.append(page->componentImage(i));
    return images;
}

// Sends real mouse and key events, so the page's own connections are tested along with its
// handlers. Yes is Button2 and No is Button1, as TfmOnExit creates them.
void answerQuestion(TfmOnExit* question, Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        QTest::mouseClick(question->Button2, Qt::LeftButton);
        return;
    case Answer::No:
        QTest::mouseClick(question->Button1, Qt::LeftButton);
        return;
    case Answer::QuestionClosed:
        requestClose(question);
        return;
    case Answer::Enter:
        // Enter goes to the widget with the focus, or to the question itself when nothing has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : question, Qt::Key_Return);
        return;
    }
    QFAIL("unknown answer");
}

void stopTimers(const PageRegistry& registry)
{
    for (TPage* page : registry.pages()) {
        // findChildren searches the whole subtree, so a timer need not be a direct child of its
        // page. Counters such as ProgressTicks keep their values.
        for (QTimer* timer : page->findChildren<QTimer*>())
            timer->stop();
    }
}
