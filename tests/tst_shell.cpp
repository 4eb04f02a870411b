// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "pages/PictureRule.h"
#include "pages/UExit.h"
#include "pages/UFreeSpace.h"
#include "pages/UInstall1.h"
#include "pages/UInstall2.h"
#include "pages/UOnExit.h"
#include "pages/Uprepear1.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TWindowFrame.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

// Runs the setup program's page set as live Qt widgets and checks window geometry, titles,
// placement, timers, the modal abort question and how controls are painted. A new PageRegistry is
// built before each test row and destroyed after it, so what one row does to a page cannot reach
// the next. Tests that open a modal window first arm a ModalAnswer, then make the call, which does
// not return until the armed callback has closed that window. The _data functions supply the rows
// that the functions of the same name fetch by column name. The picture and label tests at the end
// paint on plain widgets of their own instead.
Q_DECLARE_METATYPE(TFrameStyle)

namespace {

// Ways of reaching a page other than the main window.
enum class Reach { Accessor, ByFormName, PageList };

// The page windows that exist, shown or not.
int pageWindowCount()
{
    // topLevelWidgets() lists hidden windows as well as visible ones, and the cast gives null for
    // a window that is not a TPage, so helper windows add nothing to the count.
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<TPage*>(window) ? 1 : 0;
    return count;
}

} // namespace

// Lets a Reach travel through a test data column. The macro has to stand at global scope, hence
// its place after the anonymous namespace.
Q_DECLARE_METATYPE(Reach)

class TestShell final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, not just once per test function.
    void init();
    void cleanup();

    void pageTable_data();
    void pageTable();
    void nothingShownAtCreation();
    void mainWindowFirst();
    void reachingAPageCompletesTheSet_data();
    void reachingAPageCompletesTheSet();
    void setGoesBeforeItsFirstFrame();

    void titleRule();
    void titleKeptAfterModalCloses();

    void confirmAbort_data();
    void confirmAbort();
    void abortMessageEndsProgram_data();
    void abortMessageEndsProgram();

    void escapeDoesNothing();
    void enterPressesCancel_data();
    void enterPressesCancel();

    void mainWindowRefusesClose();
    void startPageClose_data();
    void startPageClose();

    void placementCentredThenKept();
    void placementFixed();

    void timedScreensRunByThemselves();
    void noRestartsAFullInterval_data();
    void noRestartsAFullInterval();
    void yesLeavesTimersStopped();

    void pageFont();
    void buttonBevels_data();
    void buttonBevels();
    void disabledCaptionsEtched_data();
    void disabledCaptionsEtched();

    void pictureRule_data();
    void pictureRule();
    void opaqueLabelHidesPicture();

private:
    // Arms the answer to the abort question before it is asked. Callers keep the returned object
    // in a local for the length of the modal call.
    ModalAnswer answer(Answer how);

    // Owns the page windows. Tests of staged creation replace it with a registry made in another
    // mode, and cleanup() then releases whichever one is left.
    std::unique_ptr<PageRegistry> pages;
};

void TestShell::init()
{
    // Uses the default creation mode; a test that needs MainWindowFirst resets this registry and
    // builds its own.
    pages = std::make_unique<PageRegistry>();
}

void TestShell::cleanup()
{
    // The registry has to go before the check below, because its hidden pages would still be
    // listed as top-level widgets.
    pages.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

ModalAnswer TestShell::answer(Answer how)
{
    // The page is looked up now, while arming, so the callback has only a pointer and an enum to
    // carry. Both are captured by value because the locals of this function are gone once it
    // returns.
    TfmOnExit* question = pages->fmOnExit();
    return answerModal(question, [question, how] { answerQuestion(question, how); });
}

// Each row's tag is the form name and is itself tested, so renaming a tag changes the expectation.
// The order column is the index into the registry's page list.
void TestShell::pageTable_data()
{
    // clang-format off
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    // The size inside the drawn frame; pageTable() adds the frame's own 6 by 25 pixels.
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<TFrameStyle>("frame");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("minimizeBox");
    // True for fmFreeSpace alone, the page that placementFixed() examines further.
    QTest::addColumn<bool>("fixedPlace");
    // False for fmPrepear1 alone, whose description names no application icon although its window
    // still ends up showing that one.
    QTest::addColumn<bool>("icon");

    using F = TFrameStyle;
    QTest::newRow("fmPrepear1") << 0 << "TfmPrepear1" << "Kerbolt" << QSize(378, 120) << F::DialogNoSystemMenu << false << false << false << false;
    QTest::newRow("fmOnExit") << 1 << "TfmOnExit" << "Прерывание установки Telvaro Brevix 2000" << QSize(365, 94) << F::SingleCloseOnly << true << false << false << true;
    QTest::newRow("fmExit") << 2 << "TfmExit" << "Telvaro Brevix 2000: отмена установки" << QSize(365, 141) << F::SingleCloseOnly << true << false << false << true;
    QTest::newRow("fmInstall1") << 3 << "TfmInstall1" << "Установка Telvaro Brevix 2000" << QSize(596, 407) << F::SingleCloseMinimize << true << true << false << true;
    QTest::newRow("fmInstall2") << 4 << "TfmInstall2" << "Вас приветствует Telvaro Brevix 2000" << QSize(596, 407) << F::SingleCloseMinimize << true << true << false << true;
    QTest::newRow("fmInstall3") << 5 << "TfmInstall3" << "Лицензионное соглашение Telvaro Brevix 2000" << QSize(596, 407) << F::SingleCloseMinimize << true << true << false << true;
    QTest::newRow("fmInstall4") << 6 << "TfmInstall4" << "Размещение Telvaro Brevix 2000" << QSize(595, 408) << F::SingleCloseMinimize << true << true << false << true;
    QTest::newRow("fmInstall5") << 7 << "TfmInstall5" << "Telvaro Brevix 2000: выбор компонентов" << QSize(594, 408) << F::SingleCloseMinimize << true << true << false << true;
    QTest::newRow("fmInstall") << 8 << "TfmInstall" << "Установка Telvaro Brevix 2000" << QSize(370, 118) << F::SingleCloseMinimize << true << true << false << true;
    QTest::newRow("fmReboot") << 9 << "TfmReboot" << "Сообщение программы установки" << QSize(397, 178) << F::DialogNoSystemMenu << false << false << false << true;
    QTest::newRow("fmEnd") << 10 << "TfmEnd" << "Установка Telvaro Brevix 2000" << QSize(298, 92) << F::DialogClose << true << false << false << true;
    QTest::newRow("fmFreeSpace") << 11 << "TfmFreeSpace" << "Недостаточно места на диске" << QSize(426, 251) << F::DialogClose << true << false << true << true;
    // clang-format on
}

void TestShell::pageTable()
{
    QFETCH(int, order);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(TFrameStyle, frame);
    QFETCH(bool, closeBox);
    QFETCH(bool, minimizeBox);
    QFETCH(bool, fixedPlace);
    QFETCH(bool, icon);

    // The list is a std::array, so at() throws on an order outside the set instead of reading past
    // its end.
    Page* page = pages->pages().at(order);
    QCOMPARE(page->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    // Looking the page up by its own name must lead back to the same object, which ties the name
    // lookup to the list.
    QCOMPARE(pages->page(page->objectName()), page);
    QCOMPARE(QString::fromLatin1(page->metaObject()->className()), className);
    QCOMPARE(page->windowTitle(), caption);
    // The window is the client area in the classic frame the page draws.
    const QSize windowSize = clientSize + QSize(6, 25);
    // The frame takes 3 pixels on the left, right and bottom and 22 on top. A client area of 378
    // by 120 thus gives a window of 384 by 145.
    QCOMPARE(page->size(), windowSize);
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(page->minimumSize(), windowSize);
    QCOMPARE(page->maximumSize(), windowSize);
    QCOMPARE(page->client()->geometry(), QRect(QPoint(3, 22), clientSize));
    QCOMPARE(page->frame()->geometry(), page->rect());
    // The caption covers rows 3 to 20 and the client area starts at row 22, which leaves one row
    // of frame between them.
    QCOMPARE(page->frame()->captionRect(), QRect(3, 3, windowSize.width() - 6, 18));
    QCOMPARE(page->description().frame, frame);
    const Qt::WindowFlags flags = page->windowFlags();
    // No hint that would bring back a frame of the window manager's own.
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    for (Qt::WindowType hint :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
          Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowFullscreenButtonHint})
        QVERIFY(!flags.testFlag(hint));
    // The caption boxes, right to left: close, a disabled maximise box beside
    // the minimise box; a frame without a close box has no system menu.
    const TWindowFrame* drawn = page->frame();
    // The boxes come in two groups: the close box and the system menu go together, and so do the
    // minimise and maximise boxes. Two booleans therefore settle all four.
    QCOMPARE(drawn->closeButton() != nullptr, closeBox);
    QCOMPARE(drawn->minimizeButton() != nullptr, minimizeBox);
    QCOMPARE(drawn->maximizeButton() != nullptr, minimizeBox);
    QCOMPARE(drawn->systemMenu() != nullptr, closeBox);
    // The last pixel column of the rightmost box: 3 for the frame and 2 for the gap inside it. For
    // a client width of 596 the window is 602 wide and this is 597.
    const int right = windowSize.width() - 3 - 2;
    if (closeBox)
        QCOMPARE(drawn->closeButton()->geometry(), QRect(right - 15, 5, 16, 14));
    // With right at 597 the close box starts at 582, maximise at 564 and minimise at 548. Boxes
    // are 16 wide, so minimise and maximise touch, while two columns separate them from the close
    // box.
    if (minimizeBox) {
        QCOMPARE(drawn->maximizeButton()->geometry(), QRect(right - 15 - 18, 5, 16, 14));
        QCOMPARE(drawn->minimizeButton()->geometry(), QRect(right - 15 - 34, 5, 16, 14));
        QVERIFY(drawn->minimizeButton()->isEnabled());
        QVERIFY(!drawn->maximizeButton()->isEnabled());
    }
    // A caption box that took the focus would draw Enter and Tab away from the page's own buttons.
    for (const QAbstractButton* box : drawn->findChildren<QAbstractButton*>())
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    QCOMPARE(page->description().placement == TPlacement::Fixed, fixedPlace);
    // A page without an icon of its own shows the application's, as all others do.
    QCOMPARE(page->description().icon == TPageIcon::Application, icon);
    // Equal cache keys mean the same icon data, a stricter test than two icons that merely look
    // alike.
    QCOMPARE(page->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QVERIFY(page->windowIcon().availableSizes().contains(QSize(32, 32)));
    QCOMPARE(page->font().family(), QStringLiteral("MS Sans Serif"));
    // Buttons and page surface share one face colour, so a button stands out by its bevel only.
    QCOMPARE(page->palette().color(QPalette::Window), page->palette().color(QPalette::Button));
}

void TestShell::nothingShownAtCreation()
{
    QCOMPARE(visibleWindows(), QStringList());
    // The preparation window's three seconds count from its creation.
    QVERIFY(pages->fmPrepear1()->Timer1->isActive());
    QCOMPARE(pages->fmPrepear1()->Timer1->interval(), 3000);
    // The start page is not on screen yet, so its interval must not be running down.
    QVERIFY(!pages->fmInstall1()->Timer1->isActive());
    QCOMPARE(pages->fmInstall1()->Timer1->interval(), 3000);
    // Qt's default coarse timers may be off by 5 percent, which is 150 ms on a 3000 ms interval.
    QCOMPARE(pages->fmPrepear1()->Timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(pages->fmInstall1()->Timer1->timerType(), Qt::PreciseTimer);
}

void TestShell::mainWindowFirst()
{
    // Resetting first matters: assigning straight away would build the new registry while the old
    // one and its windows still existed.
    pages.reset();
    pages = std::make_unique<PageRegistry>(PageRegistry::Creation::MainWindowFirst);
    // Attached while only the main window exists, so the signal for the remaining pages cannot be
    // missed.
    QSignalSpy made(pages.get(), &PageRegistry::pagesCreated);
    QVERIFY(!pages->isComplete());
    QCOMPARE(pageWindowCount(), 1);
    QVERIFY(pages->fmPrepear1()->Timer1->isActive());

    pages->fmPrepear1()->Show();
    QVERIFY(QTest::qWaitForWindowExposed(pages->fmPrepear1()));
    // The remaining pages are made by a queued call after the first frame, so the event loop has
    // to run before the set is complete.
    QTRY_VERIFY(pages->isComplete());
    QCOMPARE(made.count(), 1);
    QCOMPARE(pageWindowCount(), PageRegistry::PageCount);
    // Pages made after the main window showed carry its title too.
    for (TPage* page : pages->pages())
        QCOMPARE(page->windowIconText(), QStringLiteral("Kerbolt"));
    // Making the other pages must not show them or displace the main window.
    QCOMPARE(visibleWindows(), QStringList{"fmPrepear1"});
    // The three seconds still count from the main window's creation.
    QVERIFY(pages->fmPrepear1()->Timer1->remainingTime() > 0);
    QVERIFY(!pages->fmInstall1()->Timer1->isActive());
}

void TestShell::reachingAPageCompletesTheSet_data()
{
    QTest::addColumn<Reach>("how");
    QTest::newRow("a page's own accessor") << Reach::Accessor;
    QTest::newRow("by form name") << Reach::ByFormName;
    QTest::newRow("the page list") << Reach::PageList;
}

void TestShell::reachingAPageCompletesTheSet()
{
    QFETCH(Reach, how);
    pages.reset();
    pages = std::make_unique<PageRegistry>(PageRegistry::Creation::MainWindowFirst);
    // The spy has to be in place before the page is reached, since completing the set emits the
    // signal during that very call.
    QSignalSpy made(pages.get(), &PageRegistry::pagesCreated);

    Page* reached = nullptr;
    // Each route is tried on a fresh registry, because the first one used completes the set and
    // would leave nothing for the others to prove.
    switch (how) {
    case Reach::Accessor:
        reached = pages->fmInstall1();
        break;
    case Reach::ByFormName:
        reached = pages->page(u"fmEnd");
        break;
    case Reach::PageList:
        reached = pages->pages().back();
        break;
    }
    QVERIFY(reached);
    QVERIFY(pages->isComplete());
    QCOMPARE(made.count(), 1);
    // A copy of the pointers, compared again after the first frame to show that no page was
    // replaced or moved within the list.
    const std::array<Page*, PageRegistry::PageCount> order = pages->pages();

    // The main window's first frame then makes nothing more.
    pages->fmPrepear1()->Show();
    QVERIFY(QTest::qWaitForWindowExposed(pages->fmPrepear1()));
    // Gives a queued creation call the chance to run; without it the count below could pass merely
    // because the call was still waiting.
    QCoreApplication::processEvents();
    QCOMPARE(made.count(), 1);
    QCOMPARE(pageWindowCount(), PageRegistry::PageCount);
    QVERIFY(pages->pages() == order);
}

void TestShell::setGoesBeforeItsFirstFrame()
{
    // The main window is shown and exposed, but the registry is destroyed before the event loop
    // can run the queued call.
    pages.reset();
    pages = std::make_unique<PageRegistry>(PageRegistry::Creation::MainWindowFirst);
    pages->fmPrepear1()->Show();
    QVERIFY(QTest::qWaitForWindowExposed(pages->fmPrepear1()));
    // The call that would make the rest is queued; it must go with the set.
    pages.reset();
    // A queued call that had outlived the registry would run here and either touch a destroyed
    // object or leave new windows behind.
    QCoreApplication::processEvents();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestShell::titleRule()
{
    for (TPage* page : pages->pages()) {
        if (page == pages->fmOnExit() || page == pages->fmFreeSpace())
            continue; // shown modally; covered below
        // Each page in turn becomes the shown one, and both the program's title and the page's
        // icon text must follow its caption. Hiding it again clears the way for the next.
        page->Show();
        QCOMPARE(pages->title().text(), page->windowTitle());
        QCOMPARE(page->windowIconText(), page->windowTitle());
        page->Hide();
    }
}

void TestShell::titleKeptAfterModalCloses()
{
    pages->fmInstall1()->Show();
    QCOMPARE(pages->title().text(), QStringLiteral("Установка Telvaro Brevix 2000"));
    const ModalAnswer answering = answer(Answer::No);
    // ConfirmAbort() returns true when setup goes on, so answering No makes this succeed.
    QVERIFY(ConfirmAbort(pages->fmInstall1()));
    // The title follows the page shown last. Closing the question brings no earlier title back,
    // although the start page is the one on screen again.
    QCOMPARE(pages->title().text(), QStringLiteral("Прерывание установки Telvaro Brevix 2000"));
    QCOMPARE(pages->fmInstall1()->windowIconText(), pages->title().text());
}

void TestShell::confirmAbort_data()
{
    QTest::addColumn<Answer>("how");
    // What ConfirmAbort() returns: true to go on with setup, false once the abort is confirmed.
    // Apart from Yes, each answer means go on.
    QTest::addColumn<bool>("goOn");
    QTest::newRow("Yes button") << Answer::Yes << false;
    QTest::newRow("No button") << Answer::No << true;
    QTest::newRow("close box") << Answer::QuestionClosed << true;
    QTest::newRow("Enter answers No") << Answer::Enter << true;
}

void TestShell::confirmAbort()
{
    QFETCH(Answer, how);
    QFETCH(bool, goOn);

    Page* asking = pages->fmInstall2();
    asking->Show();
    const ModalAnswer answering = answer(how);
    QCOMPARE(ConfirmAbort(asking), goOn);
    // The flag holds the opposite of the return value: set after Yes, clear after No, the close
    // box or Enter.
    QCOMPARE(pages->fmOnExit()->AbortConfirmed, !goOn);
    QVERIFY(!pages->fmOnExit()->isVisible());
    // Yes replaces the asking page with the abort message; the other answers leave the asking page
    // alone on screen.
    QCOMPARE(visibleWindows(), goOn ? QStringList{"fmInstall2"} : QStringList{"fmExit"});
    // Even Yes does not end the program by itself. That happens when the abort message is
    // dismissed, as abortMessageEndsProgram() checks.
    QVERIFY(!pages->isTerminated());
}

void TestShell::abortMessageEndsProgram_data()
{
    QTest::addColumn<bool>("viaCloseBox");
    QTest::newRow("OK") << false;
    QTest::newRow("close box") << true;
}

void TestShell::abortMessageEndsProgram()
{
    QFETCH(bool, viaCloseBox);
    QSignalSpy terminate(pages.get(), &PageRegistry::terminateRequested);
    pages->fmExit()->Show();
    QVERIFY(QTest::qWaitForWindowExposed(pages->fmExit()));
    if (viaCloseBox)
        requestClose(pages->fmExit());
    else
        QTest::mouseClick(pages->fmExit()->Button1, Qt::LeftButton);
    QVERIFY(pages->isTerminated());
    // Whichever way the message is dismissed, the request to terminate must go out once and not be
    // repeated by the window closing.
    QCOMPARE(terminate.count(), 1);
}

void TestShell::escapeDoesNothing()
{
    TfmInstall1* start = pages->fmInstall1();
    start->Show();
    QVERIFY(QTest::qWaitForWindowActive(start));
    QTest::keyClick(start, Qt::Key_Escape);
    // The key goes to the window and to a button as well, because Qt passes a key press that a
    // child ignores on to its parent.
    QTest::keyClick(start->btnCancel, Qt::Key_Escape);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall1"});

    // Esc in the modal question neither answers nor closes it.
    bool stillUp = false;
    // The result is stored in a flag and verified after the modal call, since a failing QVERIFY
    // inside the callback would return from the callback only.
    TfmOnExit* question = pages->fmOnExit();
    const ModalAnswer answering = answerModal(question, [question, &stillUp] {
        QTest::keyClick(question, Qt::Key_Escape);
        QTest::keyClick(question->Button1, Qt::Key_Escape);
        stillUp = question->isVisible() && QApplication::activeModalWidget() == question;
        // Esc is expected to leave the question open, so a real answer has to end it or
        // ConfirmAbort() would not return.
        QTest::mouseClick(question->Button1, Qt::LeftButton);
    });
    QVERIFY(ConfirmAbort(start));
    QVERIFY(stillUp);
}

void TestShell::enterPressesCancel_data()
{
    QTest::addColumn<QString>("formName");
    QTest::newRow("preparation window: Cancel is the default button") << "fmPrepear1";
    QTest::newRow("start page: Cancel is the only enabled button") << "fmInstall1";
}

void TestShell::enterPressesCancel()
{
    QFETCH(QString, formName);
    Page* page = pages->page(formName);
    page->Show();
    // The window must be active before the key is sent, as focusWidget() is null while no window
    // of the program has the focus.
    QVERIFY(QTest::qWaitForWindowActive(page));
    bool asked = false;
    TfmOnExit* question = pages->fmOnExit();
    const ModalAnswer answering = answerModal(question, [question, &asked] {
        asked = true;
        QTest::mouseClick(question->Button1, Qt::LeftButton);
    });
    // Sent to whatever holds the focus instead of a named button, so that the page's own focus and
    // default button decide what Enter does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(asked);
    QVERIFY(page->isVisible());
}

void TestShell::mainWindowRefusesClose()
{
    TfmPrepear1* main = pages->fmPrepear1();
    main->Show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // Both ways of closing are tried, the outside request and the page's own Close(). Neither may
    // hide the window or stop its timer.
    QVERIFY(!requestClose(main));
    QVERIFY(!main->Close());
    QVERIFY(main->isVisible());
    QVERIFY(main->Timer1->isActive());
}

void TestShell::startPageClose_data()
{
    QTest::addColumn<Answer>("how");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Yes closes it") << Answer::Yes << true;
    QTest::newRow("No refuses") << Answer::No << false;
    QTest::newRow("question's close box refuses") << Answer::QuestionClosed << false;
}

void TestShell::startPageClose()
{
    QFETCH(Answer, how);
    QFETCH(bool, closed);
    TfmInstall1* start = pages->fmInstall1();
    start->Show();
    // Showing the page this way is not relied on to start the timer. It is started here so that
    // the later check can tell a stopped timer from one that never ran.
    start->Timer1->start();
    QVERIFY(QTest::qWaitForWindowExposed(start));
    const ModalAnswer answering = answer(how);
    QCOMPARE(requestClose(start), closed);
    QCOMPARE(start->isVisible(), !closed);
    // Refusing the close must leave the countdown running, while closing must leave it stopped so
    // that it cannot bring up the next page.
    QCOMPARE(start->Timer1->isActive(), !closed);
    QCOMPARE(pages->fmExit()->isVisible(), closed);
}

void TestShell::placementCentredThenKept()
{
    TfmInstall1* start = pages->fmInstall1();
    start->Show();
    QVERIFY(QTest::qWaitForWindowExposed(start));
    // The full screen geometry is used, not the available part, so a taskbar does not shift the
    // expected centre.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred by its whole window, the frame included.
    QCOMPARE(start->frameGeometry(), start->geometry());
    // On a 1024 by 768 screen, the 602 by 432 window belongs at (211, 168). Halves are dropped by
    // integer division.
    QCOMPARE(start->pos(), screen.topLeft() + QPoint((screen.width() - start->width()) / 2,
                                                     (screen.height() - start->height()) / 2));

    // Moved off centre on both axes, so that centring the page again would show up in either
    // coordinate.
    const QPoint moved = start->pos() + QPoint(-41, 27);
    start->move(moved);
    start->Hide();
    // Another page comes and goes in between, so the place must survive more than a plain hide and
    // show.
    pages->fmInstall2()->Show();
    pages->fmInstall2()->Hide();
    start->Show();
    QCOMPARE(start->pos(), moved);

    // Asking the abort question a second time brings it back where it was left.
    TfmOnExit* question = pages->fmOnExit();
    QPoint asked;
    const ModalAnswer answering = answerModal(question, [question] {
        question->move(question->pos() + QPoint(30, 30));
        QTest::mouseClick(question->Button1, Qt::LeftButton);
    });
    ConfirmAbort(start);
    // Read after the question has closed; a hidden widget still reports its last position.
    const QPoint left = question->pos();
    const ModalAnswer answeringAgain = answerModal(question, [question, &asked] {
        asked = question->pos();
        QTest::mouseClick(question->Button1, Qt::LeftButton);
    });
    ConfirmAbort(start);
    QCOMPARE(asked, left);
}

void TestShell::placementFixed()
{
    Page* dialog = pages->fmFreeSpace();
    QPoint shownAt;
    const ModalAnswer answering = answerModal(dialog, [dialog, &shownAt] {
        shownAt = dialog->pos();
        // Moved away before closing, so the second showing proves that the place is set each time
        // and not merely left over.
        dialog->move(10, 10);
        requestClose(dialog);
    });
    // The place is the primary monitor's, wherever that lies on the screen.
    const QPoint place = QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(308, 214);
    dialog->ShowModal();
    QCOMPARE(shownAt, place);
    const ModalAnswer answeringAgain = answerModal(dialog, [dialog, &shownAt] {
        shownAt = dialog->pos();
        requestClose(dialog);
    });
    dialog->ShowModal();
    QCOMPARE(shownAt, place);
}

void TestShell::timedScreensRunByThemselves()
{
    TfmPrepear1* main = pages->fmPrepear1();
    TfmInstall1* start = pages->fmInstall1();
    // Set before the window is shown. On a timer that is already running, setInterval() also
    // starts the interval afresh.
    main->Timer1->setInterval(30);
    main->Show();
    // The start page keeps its own interval until it has been seen: a short
    // one could run out between two looks on a loaded machine.
    QTRY_COMPARE(visibleWindows(), QStringList{"fmInstall1"});
    QVERIFY(start->Timer1->isActive());
    // The start page has now been seen, so its running timer can be cut to 30 ms to bring up the
    // next page quickly.
    start->Timer1->setInterval(30);
    QTRY_COMPARE(visibleWindows(), QStringList{"fmInstall2"});
    // Both timers must have stopped after doing their work, or they would go on firing and switch
    // pages again.
    QVERIFY(!main->Timer1->isActive());
    QVERIFY(!start->Timer1->isActive());
    QCOMPARE(pages->title().text(), QStringLiteral("Вас приветствует Telvaro Brevix 2000"));
}

void TestShell::noRestartsAFullInterval_data()
{
    // clang-format off
    QTest::addColumn<QString>("formName");
    // The button that raises the question has a different object name on each page, so it is
    // looked up by name.
    QTest::addColumn<QString>("cancelName");
    QTest::addColumn<Answer>("how");
    QTest::newRow("preparation window, No") << "fmPrepear1" << "Button1" << Answer::No;
    QTest::newRow("preparation window, question closed") << "fmPrepear1" << "Button1" << Answer::QuestionClosed;
    QTest::newRow("start page, No") << "fmInstall1" << "btnCancel" << Answer::No;
    QTest::newRow("start page, question closed") << "fmInstall1" << "btnCancel" << Answer::QuestionClosed;
    // clang-format on
}

void TestShell::noRestartsAFullInterval()
{
    QFETCH(QString, formName);
    QFETCH(QString, cancelName);
    QFETCH(Answer, how);
    Page* page = pages->page(formName);
    QVERIFY(page);
    QTimer* timer = page->findChild<QTimer*>(QStringLiteral("Timer1"));
    QPushButton* cancel = page->findChild<QPushButton*>(cancelName);
    QVERIFY(timer && cancel);
    page->Show();
    // Puts both pages on the same footing, since the start page's timer is idle after creation.
    // Starting a running timer begins its interval again.
    timer->start();
    QVERIFY(QTest::qWaitForWindowExposed(page));

    bool stoppedWhileAsking = false;
    TfmOnExit* question = pages->fmOnExit();
    const ModalAnswer answering = answerModal(question, [&, question] {
        // Taken while the question is open, the one moment at which the pause can be seen.
        stoppedWhileAsking = !timer->isActive();
        answerQuestion(question, how);
    });
    // Uses up part of the interval. A timer that merely resumed would have about 2700 ms left of
    // 3000 and fail the limit of 2800 below; a restarted one has nearly all of it.
    QTest::qWait(300);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(stoppedWhileAsking);
    QVERIFY(timer->isActive());
    QVERIFY2(timer->remainingTime() > 2800, qPrintable(QString::number(timer->remainingTime())));
    QCOMPARE(visibleWindows(), QStringList{formName});
}

void TestShell::yesLeavesTimersStopped()
{
    TfmPrepear1* main = pages->fmPrepear1();
    // Both intervals are cut so short that a timer left running would fire within the wait below.
    main->Timer1->setInterval(30);
    pages->fmInstall1()->Timer1->setInterval(30);
    main->Show();
    const ModalAnswer answering = answer(Answer::Yes);
    QTest::mouseClick(main->Button1, Qt::LeftButton);
    QVERIFY(!main->Timer1->isActive());
    QVERIFY(!pages->fmInstall1()->Timer1->isActive());
    // Five times the 30 ms interval, long enough for a surviving timer to put another page on
    // screen beside or instead of the abort message.
    QTest::qWait(150);
    QCOMPARE(visibleWindows(), QStringList{"fmExit"});
}

void TestShell::pageFont()
{
    // 8 points at 96 dpi: an 11-pixel character height, which the bitmap
    // face serves from its 13-pixel cell.
    const QFont font = pages->fmInstall1()->btnCancel->font();
    QCOMPARE(font.pixelSize(), 11);
    // QFont holds only what was asked for. QFontInfo tells which font was really found, so a
    // substituted face is caught here.
    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("MS Sans Serif"));
    const QFontMetrics metrics(font);
    QCOMPARE(metrics.height(), 13);
    // It carries the whole Cyrillic alphabet.
    for (char16_t c = u'А'; c <= u'я'; ++c)
        QVERIFY2(metrics.inFont(QChar(c)), qPrintable(QString(QChar(c))));
    // These two letters lie outside the contiguous range from А to я, U+0410 to U+044F, so the
    // loop above does not reach them.
    QVERIFY(metrics.inFont(QChar(u'Ё')) && metrics.inFont(QChar(u'ё')));
}

void TestShell::buttonBevels_data()
{
    QTest::addColumn<bool>("isDefault");
    QTest::newRow("default button: black frame all round") << true;
    QTest::newRow("plain button: bevel on its outer edge") << false;
}

void TestShell::buttonBevels()
{
    QFETCH(bool, isDefault);
    TfmOnExit* question = pages->fmOnExit();
    QPushButton* button = question->Button1;
    button->setDefault(isDefault);
    const QImage shown = button->grab().toImage();
    // Index of the last column, not the width; h below is likewise the last row.
    const int w = shown.width() - 1;
    const int h = shown.height() - 1;
    // A plain button is lit from the top left: light on the top and left edges, shadow on the
    // bottom and right. The default button has black on all four.
    const QColor light = isDefault ? QColor(Qt::black) : button->palette().color(QPalette::Light);
    const QColor dark = isDefault ? QColor(Qt::black) : button->palette().color(QPalette::Shadow);
    // Edges are sampled at their midpoints, away from the corners where two colours meet. The
    // bottom right corner is checked apart because both edges there are dark.
    QCOMPARE(shown.pixelColor(w / 2, 0), light);
    QCOMPARE(shown.pixelColor(0, h / 2), light);
    QCOMPARE(shown.pixelColor(w / 2, h), dark);
    QCOMPARE(shown.pixelColor(w, h / 2), dark);
    QCOMPARE(shown.pixelColor(w, h), dark);
}

void TestShell::disabledCaptionsEtched_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::newRow("start page: help") << "fmInstall1" << "btnHelp";
    QTest::newRow("start page: back") << "fmInstall1" << "btnBack";
    // The default button also wears the black frame, so the caption check has to hold with that
    // frame around it.
    QTest::newRow("start page: next, the default button") << "fmInstall1" << "btnNext";
    QTest::newRow("licence page: next before a choice") << "fmInstall3" << "btnNext";
    // clang-format on
}

void TestShell::disabledCaptionsEtched()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    auto* widget = pages->page(form)->findChild<QWidget*>(control);
    QVERIFY(widget);
    // An enabled button would make the caption check below meaningless, so the state is confirmed
    // first.
    QVERIFY(!widget->isEnabled());
    // The helper describes what is wrong and returns an empty text when nothing is, which puts the
    // reason in the failure message.
    const QString fault = etchedCaptionFault(widget);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestShell::pictureRule_data()
{
    QTest::addColumn<QColor>("face");
    // Here the face equals the bitmap's silver, so a transparent and an opaque picture look alike.
    // The beige and teal rows are the ones that tell them apart.
    QTest::newRow("silver face") << QColor(192, 192, 192);
    QTest::newRow("classic beige face") << QColor(212, 208, 200);
    QTest::newRow("teal face") << QColor(0, 128, 128);
}

void TestShell::pictureRule()
{
    QFETCH(QColor, face);
    const QColor silver(192, 192, 192);
    const QList<QColor> others{Qt::black, QColor(128, 128, 128), Qt::white, QColor(0, 0, 128)};

    // Row 0 silver, row 1 the other colours, row 2 silver again.
    QImage bitmap(4, 3, QImage::Format_RGB32);
    bitmap.fill(silver);
    for (int x = 0; x < 4; ++x)
        bitmap.setPixelColor(x, 1, others.at(x));

    QWidget page;
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, face);
    page.setPalette(palette);
    // The page must paint its own background, since that is what the transparent pixels are
    // expected to reveal.
    page.setAutoFillBackground(true);
    page.resize(8, 6);
    // The control is 6 by 6 but the bitmap only 4 by 3, which leaves a margin inside the control
    // to test. The page owns the control and deletes it.
    auto* picture = new TImage(&page, QStringLiteral("Image1"), QRect(0, 0, 6, 6));
    picture->setPicture(bitmap);
    applyPictureRule(picture, {1, 0});
    QVERIFY(picture->isTransparent());
    QCOMPARE(picture->transparentColor(), silver);

    const QImage shown = page.grab().toImage();
    // With the teal face, column 1 reads teal, grey, teal: the silver of rows 0 and 2 gives way to
    // the page while the grey of row 1 stays.
    for (int x = 0; x < 4; ++x) {
        QCOMPARE(shown.pixelColor(x, 0), face);
        QCOMPARE(shown.pixelColor(x, 1), others.at(x));
        QCOMPARE(shown.pixelColor(x, 2), face);
    }
    // Beyond the bitmap the control shows the page behind it.
    QCOMPARE(shown.pixelColor(5, 1), face);
}

void TestShell::opaqueLabelHidesPicture()
{
    QWidget page;
    page.resize(60, 20);
    auto* picture = new TImage(&page, QStringLiteral("Image1"), QRect(0, 0, 60, 20));
    QImage bitmap(60, 20, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    picture->setPicture(bitmap);
    // Created after the picture, the label lies above it, as Qt stacks siblings in order of
    // creation. It has no caption here, so its whole area should be plain background.
    new TLabel(&page, QStringLiteral("Label1"), QRect(10, 4, 40, 13));
    const QImage shown = page.grab().toImage();
    QVERIFY(allPixelsAre(shown, page.palette().color(QPalette::Window), QRect(10, 4, 40, 13)));
    // This point is left of the label, which starts at column 10, and proves that the picture was
    // painted at all.
    QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
}

BREVIX_TEST_MAIN(TestShell)
#include "tst_shell.moc"
