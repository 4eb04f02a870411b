// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Test support for the toolkit layer alone: suites that link only the
// widgets library use it, and the page-level support builds on it.

#include <QApplication>
#include <QColor>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TPage;

// The classic style and its colours, as the program sets them.
void setUpClassicLook();

// The caption bar's colours as the design gives them, for tests that check
// what the frame draws: the two ends of the active and the inactive
// gradient, and the inactive caption's text.
inline const QColor ActiveCaptionLeft(10, 36, 106);
inline const QColor ActiveCaptionRight(166, 202, 240);
inline const QColor InactiveCaptionLeft(128, 128, 128);
inline const QColor InactiveCaptionRight(192, 192, 192);
inline const QColor InactiveCaptionText(212, 208, 200);

// An answer waiting for a modal window (see answerModal). It fails the test
// when the window did not come up as the active modal window in time, and,
// if the window is up all the same, hides it so that its nested loop ends.
// Destroyed before its answer ran, it fails the test too and answers no more.
class [[nodiscard]] ModalAnswer final {
public:
    ModalAnswer(TPage* page, std::function<void()> answer, int timeoutMs);
    ~ModalAnswer();
    ModalAnswer(ModalAnswer&& other) noexcept;
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;
    ModalAnswer& operator=(ModalAnswer&&) = delete;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Runs `answer` once `page` is up as the active modal window, from inside its
// nested loop, while the returned object lives; keep it until the window has
// been asked for.
ModalAnswer answerModal(TPage* page, std::function<void()> answer, int timeoutMs = 5000);

// Shows `page` as the flow shows it, holds its timers so that it does not
// move on by itself, and fails the test unless it becomes the active window.
void showPage(TPage* page);

// A close request for the window as the window manager sends it (close box,
// the system's close keystroke, Close on the task bar). Returns whether the
// window accepted it.
bool requestClose(QWidget* window);

// Scrolls `item` into view of `tree` and lets the view settle; twice, since
// showing the row may bring up a scroll bar that covers it.
void scrollIntoView(QTreeWidget* tree, QTreeWidgetItem* item);

// Object names of the visible top-level windows, sorted.
QStringList visibleWindows();

// Whether every pixel of `image` (within `area`, if given) equals `colour`.
bool allPixelsAre(const QImage& image, QColor colour, const QRect& area = {});

// What is wrong with the caption of `control` drawn disabled, or an empty
// text if it is etched as classic captions were: grey where the enabled
// caption has its letters, white one pixel (at the screen's ratio, that many
// device pixels) right of and below them, and nothing else changed.
QString etchedCaptionFault(QWidget* control);

// Runs a helper that checks as it goes, and ends the calling test (or the
// lambda it runs in) at the helper's first failed check, as a check written
// in the test itself would.
#define BREVIX_CHECKED(helper)                                                                               \
    do {                                                                                                     \
        helper;                                                                                              \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

// A test main for suites of the toolkit layer: a plain application object
// in the classic look.
#define BREVIX_WIDGETS_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        setUpClassicLook();                                                                                  \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
