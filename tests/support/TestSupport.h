#pragma once

#include "app/Application.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <functional>

class QWidget;
class TPage;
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

// Runs `answer` once `page` is up as the active modal window, from inside its
// nested loop. Fails the test if that does not happen within `timeoutMs`.
void answerModal(TPage* page, std::function<void()> answer, int timeoutMs = 5000);

// A close request for the window as the window manager sends it (close box,
// the system's close keystroke, Close on the task bar). Returns whether the
// window accepted it.
bool requestClose(QWidget* window);

// Object names of the visible top-level windows, sorted.
QStringList visibleWindows();

// Whether every pixel of `image` (within `area`, if given) equals `colour`.
bool allPixelsAre(const QImage& image, QColor colour, const QRect& area = {});

// What is wrong with the caption of `control` drawn disabled, or an empty
// text if it is etched as classic captions were: grey where the enabled
// caption has its letters, white one pixel (at the screen's ratio, that many
// device pixels) right of and below them, and nothing else changed.
QString etchedCaptionFault(QWidget* control);

// A test main that starts the application as the program does.
#define BREVIX_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        SetupApplication app(argc, argv);                                                                    \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
