// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Application.h"
#include "tests/support/WidgetSupport.h"

class PageRegistry;
class TfmInstall5;
class TfmOnExit;

// How a user answers the abort question: its Yes or No button, a close
// request for the question window, or Enter (which presses the default No).
enum class Answer { Yes, No, QuestionClosed, Enter };
Q_DECLARE_METATYPE(Answer)

// Answers the question, which must be up, in the way given.
void answerQuestion(TfmOnExit* question, Answer answer);

// The component tree as the page must show it, in flat (pre-order) index
// order: each node's level and its first install-state image.
constexpr int ComponentCount = 176;
int expectedLevel(int index);
int expectedImage(int index);

// The install-state image each node of the page's tree shows, in flat index
// order.
QList<int> componentImages(const TfmInstall5* page);

// Holds every page's timers, so that no page moves on by itself. A suite
// that starts inside the setup needs it: the preparation window's timer runs
// from the page set's creation and would bring up the start page, and that
// one the customer page, over whatever the suite shows.
void stopTimers(const PageRegistry& registry);

// A test main that starts the application as the program does.
#define BREVIX_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        SetupApplication app(argc, argv);                                                                    \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
