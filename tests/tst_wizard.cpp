// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"
#include "tests/wizard/WizardDriver.h"

#include "app/PageRegistry.h"
#include "pages/UEnd.h"
#include "pages/UExit.h"
#include "pages/UFreeSpace.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UInstall5.h"
#include "pages/UInstallation.h"
#include "pages/UOnExit.h"
#include "pages/UReboot.h"
#include "pages/Uinstall3.h"
#include "widgets/TEdit.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TListView.h"
#include "widgets/TMemo.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <limits>
#include <memory>

namespace {

// Drives the setup wizard's pages through simulated mouse and keyboard input and checks what a
// user would meet: which windows are up, what the controls hold, and how they are drawn. Each test
// works on its own page set, built by init and destroyed by cleanup, so nothing typed or clicked
// carries over to the next. Data functions supply rows of input and expected outcome, and the
// matching test fetches one row at a time. Where a click opens a modal question, a ModalAnswers
// object has to exist before the click, because the click returns only once that question is
// dismissed.
const QString pathSuffix = QStringLiteral("\\Program Files\\Telvaro Brevix\\");

// What is picked on the licence page before Next or Enter. None leaves both radio buttons
// unchecked, the state in which btnNext is still disabled.
enum class Choice { None, Accept, Decline };
// The two Enter values differ in where the keyboard focus is. With the focus in the licence text
// Enter leads nowhere even after a choice, while on a radio button it acts as Next does.
enum class Press { NextButton, EnterOnText, EnterOnChoice };
// Stays and AbortQuestion both end with the licence page as the only window. They are told apart
// by whether fmOnExit came up in between.
enum class Outcome { Stays, Destination, AbortQuestion };
// How the destination table's focused row is set before Next.
enum class RowFocus { AsCreated, ClickC, ClickD, Home, End, NoRow };
// What Next on the destination page brings up.
enum class NextOpens { FreeSpace, Components, Nothing };
// How a message window is dismissed.
enum class Dismiss { OkButton, CloseRequest, Enter };
// How the restart question is answered.
enum class Restart { Yes, No, CloseRequest, Enter };

// Where the licence page's Next (or Enter) led: which questions came up and
// which window is left.
void expectOutcome(Outcome outcome, const ModalAnswers& answers)
{
    // Each case checks both the questions recorded and the windows left, since either alone could
    // match a wrong result: after AbortQuestion the same window is visible as after Stays.
    // QCOMPARE returns only from this helper when it fails, so callers wrap the call in
    // BREVIX_CHECKED.
    switch (outcome) {
    case Outcome::Stays:
        QCOMPARE(answers.seen(), QStringList());
        QCOMPARE(visibleWindows(), QStringList{"fmInstall3"});
        return;
    case Outcome::Destination:
        QCOMPARE(answers.seen(), QStringList());
        QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
        return;
    case Outcome::AbortQuestion:
        QCOMPARE(answers.seen(), QStringList{"fmOnExit"});
        QCOMPARE(visibleWindows(), QStringList{"fmInstall3"});
        return;
    }
    // Every listed outcome returns from its case, so this is reached only by a value added to the
    // enum without a case here.
    QFAIL("unknown outcome");
}

// Dismisses a message window by its OK button, a close request, or Enter
// where the keyboard focus is.
void dismiss(QWidget* window, QAbstractButton* ok, Dismiss how)
{
    // Shared by the disk-space dialog and the finish window, which are expected to react alike to
    // all three ways. The button is passed in because the two windows have different types.
    switch (how) {
    case Dismiss::OkButton:
        QTest::mouseClick(ok, Qt::LeftButton);
        return;
    case Dismiss::CloseRequest:
        requestClose(window);
        return;
    case Dismiss::Enter:
        // The key goes to the widget that has the focus, as a real key press would, so the test
        // covers the way from there to the default button. The window itself receives it only when
        // nothing has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Return);
        return;
    }
    QFAIL("unknown way of dismissing");
}

// How `text` looks drawn by hand in the label's font, colours and place, with
// the character at `underlined` (if any) underlined.
QImage handDrawn(const TLabel* label, const QString& text, int underlined)
{
    // The expected picture is painted without the label's own code, so an error in the label's
    // drawing cannot repeat itself here. No device pixel ratio is set, so one image pixel stands
    // for one page pixel, and the result equals a grab of the label only at that scale.
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(label->palette().color(QPalette::Window));
    QPainter painter(&image);
    const QColor ink = label->palette().color(QPalette::WindowText);
    painter.setPen(ink);
    // Passing the image makes the layout take its font metrics for the device that is painted on.
    // One line is created and no more, so text too wide for the label would be cut at the first
    // wrap; the texts compared here are short.
    QTextLayout layout(text, label->font(), &image);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(label->width());
    layout.endLayout();
    layout.draw(&painter, QPointF(0, 0));
    // A negative index means no underline. Otherwise the index counts characters of the drawn
    // text, not the typed one: "a&b" is drawn as "ab" with index 1, so the line runs from the
    // cursor position before "b" to the one after it.
    if (underlined >= 0) {
        // The period's underline: one pixel, on the row below the baseline,
        // across the letter's cell.
        const int left = qRound(line.cursorToX(underlined));
        const int right = qRound(line.cursorToX(underlined + 1));
        // The layout is drawn at y 0, so the baseline lies at the line's ascent. With an ascent of
        // 11, for instance, the one-pixel bar fills row 12.
        painter.fillRect(QRect(left, qRound(line.ascent()) + 1, right - left, 1), ink);
    }
    return image;
}

// The format is the one handDrawn paints in. Two QImages of different formats compare unequal even
// when they look the same, so the conversion has to stay in step with that helper.
QImage shown(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Clicks a radio button on its round indicator.
void clickChoice(QRadioButton* button)
{
    // Without a position QTest clicks the middle of the widget, which on these wide buttons is
    // over the text. Six pixels in from the left at half height, so (6, 8) for a button 17 high,
    // is on the indicator.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace

// Registers the enums so that addColumn can store them in a test row and QFETCH can read them
// back. The macro has to stand at global scope, hence its place after the unnamed namespace
// closes. A new enum used as a column needs a line here too.
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(RowFocus)
Q_DECLARE_METATYPE(NextOpens)
Q_DECLARE_METATYPE(Dismiss)
Q_DECLARE_METATYPE(Restart)

class TestWizard final : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init and cleanup around every data row, but calls a _data function before the
    // init of its first row. The _data functions here therefore cannot use the page set, and name
    // pages and controls by string instead.
    void init();
    void cleanup();

    void walkToTheEnd();

    void controls_data();
    void controls();
    void tabOrder_data();
    void tabOrder();

    void customerFields();
    void customerNextCopies_data();
    void customerNextCopies();
    void enterInAFieldPressesNext_data();
    void enterInAFieldPressesNext();
    void cancelAndCloseBox_data();
    void cancelAndCloseBox();

    void ampersandRule_data();
    void ampersandRule();

    void licenceAtStart();
    void licenceStates_data();
    void licenceStates();
    void choiceNeverDisablesNext();
    void choicesByKeyboard_data();
    void choicesByKeyboard();
    void licenceBack();
    void memoLines_data();
    void memoLines();

    void volumeTable_data();
    void volumeTable();
    void headerClicksDoNothing_data();
    void headerClicksDoNothing();
    void destinationAtStart();
    void folderFollowsRowChanges();
    void destination_data();
    void destination();
    void captionEditing();
    void enterEndsCaptionEdit();
    void nextEndsCaptionEdit();
    void freeSpaceDialog_data();
    void freeSpaceDialog();
    void freeSpaceTableEditable();

    void backAndForthKeepsState();

    void restartQuestion_data();
    void restartQuestion();
    void finishWindow_data();
    void finishWindow();

private:
    // Holds a page set only between init and cleanup. It owns the pages, so page and control
    // pointers taken in a test must not be kept beyond it.
    std::unique_ptr<PageRegistry> pages;
};

// Builds a fresh set for each row, so every test starts with empty fields, no licence choice and
// "D:" as the focused volume. The timers are stopped straight after construction, before the event
// loop can run and let a timed screen move on by itself during a test.
void TestWizard::init()
{
    pages = std::make_unique<PageRegistry>();
    stopTimers(*pages);
}

// Runs after failed tests as well. The modal check comes first, because destroying the pages would
// hide the evidence. If it fails, the function returns before the reset, and the old set lives
// until the next init assigns a new one.
void TestWizard::cleanup()
{
    QVERIFY2(!QApplication::activeModalWidget(), "a modal page is still up");
    pages.reset();
    // Has to follow the reset, as the pages are top-level widgets themselves until then. A window
    // left over would show up in the window lists that later tests compare.
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

// One pass through the whole wizard in a single page set, where the other tests take up one page
// or one transition each. It goes from the customer page over the licence, destination, component
// and progress pages to the restart question and the finish window, and includes the detour
// through the disk-space dialog.
void TestWizard::walkToTheEnd()
{
    TfmInstall2* customer = pages->fmInstall2();
    BREVIX_CHECKED(showPage(customer));
    QCOMPARE(pages->title().text(), customer->windowTitle());
    // Text is typed into whatever has the focus, not into a named field. The captions checked on
    // the licence page then show that the focus began in edName and that Tab led on to edIO and
    // edOrg.
    typeText(QApplication::focusWidget(), QStringLiteral("Иван Петров"));
    BREVIX_CHECKED(pressKey(Qt::Key_Tab));
    typeText(QApplication::focusWidget(), QStringLiteral("И. П."));
    BREVIX_CHECKED(pressKey(Qt::Key_Tab));
    typeText(QApplication::focusWidget(), QStringLiteral("Телваро Софт"));
    BREVIX_CHECKED(pressKey(Qt::Key_Return));
    TfmInstall3* licence = pages->fmInstall3();
    QCOMPARE(visibleWindows(), QStringList{"fmInstall3"});
    QVERIFY(QTest::qWaitForWindowActive(licence));
    QCOMPARE(pages->title().text(), licence->windowTitle());
    QCOMPARE(licence->lbName->caption(), QStringLiteral("Иван Петров"));
    QCOMPARE(licence->lbIO->caption(), QStringLiteral("И. П."));
    QCOMPARE(licence->lbOrg->caption(), QStringLiteral("Телваро Софт"));
    clickChoice(licence->RadioButton1);
    QTest::mouseClick(licence->btnNext, Qt::LeftButton);

    TfmInstall4* destination = pages->fmInstall4();
    QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
    QVERIFY(QTest::qWaitForWindowActive(destination));
    // The row "D:" is focused from creation, so the first Next is expected to open the disk-space
    // dialog and come back to this page.
    QCOMPARE(destination->edPath->text(), "D:" + pathSuffix);
    {
        // The handler must be in place before Next is clicked, since the click does not return
        // while the dialog is up. The block ends its life here, so the later clicks run without it
        // and a question appearing there would not be dismissed by this handler.
        ModalAnswers answers([](TPage* page) {
            QTest::mouseClick(static_cast<TfmFreeSpace*>(page)->Button1, Qt::LeftButton);
        });
        QTest::mouseClick(destination->btnNext, Qt::LeftButton);
        QCOMPARE(answers.seen(), QStringList{"fmFreeSpace"});
    }
    QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
    // Focusing "C:" changes both the folder and the decision Next takes, so the same button that
    // opened the dialog a moment ago now leads to the component page.
    clickCell(destination->ListView1, destination->ListView1->topLevelItem(0));
    QCOMPARE(destination->edPath->text(), "C:" + pathSuffix);
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);

    TfmInstall5* components = pages->fmInstall5();
    QCOMPARE(visibleWindows(), QStringList{"fmInstall5"});
    QVERIFY(QTest::qWaitForWindowActive(components));
    QTest::mouseClick(components->btnNext, Qt::LeftButton);

    TfmInstall* progress = pages->fmInstall();
    QCOMPARE(visibleWindows(), QStringList{"fmInstall"});
    QCOMPARE(pages->title().text(), progress->windowTitle());
    // init stopped the timers, so an active timer here shows that coming to this page by Next
    // starts it again. The next step relies on that, as it only changes the interval.
    QVERIFY(progress->Timer1->isActive());
    // The real timer runs the two passes, only faster.
    progress->Timer1->setInterval(1);
    // Polls while the event loop runs the timer, instead of waiting a fixed time. The test goes on
    // as soon as the restart question is the only window and fails if that does not happen within
    // the macro's timeout.
    QTRY_COMPARE(visibleWindows(), QStringList{"fmReboot"});
    QVERIFY(!progress->Timer1->isActive());

    TfmReboot* restart = pages->fmReboot();
    QVERIFY(QTest::qWaitForWindowActive(restart));
    QTest::mouseClick(restart->Button2, Qt::LeftButton);

    TfmEnd* finish = pages->fmEnd();
    QCOMPARE(visibleWindows(), QStringList{"fmEnd"});
    QVERIFY(QTest::qWaitForWindowActive(finish));
    QCOMPARE(pages->title().text(), finish->windowTitle());
    // Reaching the finish window must not end the program by itself. Checking before and after the
    // click ties the end to the OK button.
    QVERIFY(!pages->isTerminated());
    QTest::mouseClick(finish->Button1, Qt::LeftButton);
    QVERIFY(pages->isTerminated());
}

// One row for each control: its rectangle within the page's client area, caption, enabled state
// and default-button flag, as they are on a newly built page. The order of the values must follow
// the order of the columns.
void TestWizard::controls_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("isDefault");

    // Fills the caption column for pictures, edit fields, tables and the progress bar. The test
    // compares captions of buttons and labels only, so this value is not read for the other kinds.
    const QString none;
    const QString next = QStringLiteral("&Далее >>");
    const QString back = QStringLiteral("<< &Назад");
    const QString help = QStringLiteral("&Справка");
    const QString cancel = QStringLiteral("Отмена");
    // Starts a row with its name, "fmInstall2 edName" for example, and the first two columns. It
    // returns the row by reference so that the caller can stream the remaining four values into
    // it.
    auto row = [](const char* form, const char* control) -> QTestData& {
        return QTest::addRow("%s %s", form, control)
               << QString::fromLatin1(form) << QString::fromLatin1(control);
    };

    row("fmInstall2", "imgInstall2") << QRect(-1, 0, 595, 377) << none << true << false;
    row("fmInstall2", "edName") << QRect(185, 137, 248, 21) << none << true << false;
    row("fmInstall2", "edIO") << QRect(185, 185, 95, 21) << none << true << false;
    row("fmInstall2", "edOrg") << QRect(185, 234, 248, 21) << none << true << false;
    row("fmInstall2", "btnNext") << QRect(508, 379, 82, 25) << next << true << true;
    // The first page has nothing to go back to, so its Back button starts disabled. On the licence
    // and destination pages the same button in the same place is enabled.
    row("fmInstall2", "btnBack") << QRect(420, 379, 82, 25) << back << false << false;
    row("fmInstall2", "btnHelp") << QRect(182, 379, 82, 25) << help << true << false;
    row("fmInstall2", "btnCancel") << QRect(270, 379, 82, 25) << cancel << true << false;

    row("fmInstall3", "Image1") << QRect(0, 0, 593, 374) << none << true << false;
    row("fmInstall3", "lbName") << QRect(322, 69, 222, 13) << QString("") << true << false;
    row("fmInstall3", "lbIO") << QRect(322, 85, 175, 17) << QString("") << true << false;
    row("fmInstall3", "lbOrg") << QRect(322, 100, 183, 17) << QString("") << true << false;
    row("fmInstall3", "Memo1") << QRect(183, 157, 406, 160) << none << true << false;
    row("fmInstall3", "RadioButton1")
        << QRect(184, 326, 273, 17) << QStringLiteral("&Я принимаю условия лицензионного соглашения") << true
        << false;
    row("fmInstall3", "RadioButton2")
        << QRect(184, 345, 337, 17)
        << QStringLiteral("Я не принима&ю условий лицензионного соглашения (выход)") << true << false;
    // Disabled and default at once: the button becomes usable when a choice is made, but is
    // already the one that Enter is meant for.
    row("fmInstall3", "btnNext") << QRect(508, 379, 82, 25) << next << false << true;
    row("fmInstall3", "btnBack") << QRect(420, 379, 82, 25) << back << true << false;
    row("fmInstall3", "btnHelp") << QRect(182, 379, 82, 25) << help << true << false;
    row("fmInstall3", "btnCancel") << QRect(270, 379, 82, 25) << cancel << true << false;

    row("fmInstall4", "Image1") << QRect(0, 0, 593, 377) << none << true << false;
    row("fmInstall4", "edPath") << QRect(186, 39, 306, 21) << none << true << false;
    row("fmInstall4", "Button1") << QRect(501, 38, 84, 24) << QStringLiteral("О&бзор...") << true << false;
    row("fmInstall4", "ListView1") << QRect(186, 91, 400, 144) << none << true << false;
    row("fmInstall4", "btnNext") << QRect(508, 379, 82, 25) << next << true << true;
    row("fmInstall4", "btnBack") << QRect(420, 379, 82, 25) << back << true << false;
    row("fmInstall4", "btnHelp") << QRect(182, 379, 82, 25) << help << true << false;
    row("fmInstall4", "btnCancel") << QRect(270, 379, 82, 25) << cancel << true << false;

    row("fmFreeSpace", "Image1") << QRect(0, 0, 425, 249) << none << true << false;
    row("fmFreeSpace", "ListView1") << QRect(14, 82, 400, 131) << none << true << false;
    row("fmFreeSpace", "Button1") << QRect(173, 224, 82, 24) << QStringLiteral("OK") << true << true;

    row("fmInstall", "Image1") << QRect(0, 0, 369, 121) << none << true << false;
    row("fmInstall", "Label1") << QRect(9, 75, 168, 13) << QStringLiteral("Установка Telvaro Brevix 2000...")
                               << true << false;
    row("fmInstall", "Button1") << QRect(284, 91, 82, 24) << cancel << true << true;
    row("fmInstall", "ProgressBar1") << QRect(9, 94, 266, 18) << none << true << false;

    row("fmReboot", "Image1") << QRect(0, -2, 393, 177) << none << true << false;
    row("fmReboot", "Button1") << QRect(81, 149, 82, 24) << QStringLiteral("Д&а") << true << true;
    row("fmReboot", "Button2") << QRect(243, 149, 82, 24) << QStringLiteral("&Нет") << true << false;

    row("fmEnd", "Image1") << QRect(0, 0, 305, 97) << none << true << false;
    row("fmEnd", "Button1") << QRect(109, 65, 81, 24) << QStringLiteral("OK") << true << true;
}

// Checks one control against its row without showing the page, then compares the pixels of the
// page at that place with a grab of the control alone. The two differ if the picture or another
// control shows over or through it. Pictures are left out of that comparison, because the other
// controls lie on top of them.
void TestWizard::controls()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, isDefault);

    Page* page = pages->page(form);
    QVERIFY(page);
    // Only direct children of the client area count, since the expected rectangles are relative to
    // it. A control moved into a nested container would be reported as missing.
    auto* widget = page->client()->findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
    QVERIFY2(widget, "no such control");
    QCOMPARE(widget->geometry(), place);
    QCOMPARE(widget->isEnabled(), enabled);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), caption);
    if (auto* label = qobject_cast<TLabel*>(widget)) {
        QCOMPARE(label->caption(), caption);
        // An opaque label is what lets the pixel comparison below hold for labels: a transparent
        // one would show the page picture behind its text.
        QVERIFY(!label->isTransparent());
    }
    auto* push = qobject_cast<QPushButton*>(widget);
    // For anything but a push button the cast gives null and the left side is false. The rows for
    // radio buttons, fields and pictures must therefore carry false in this column.
    QCOMPARE(push && push->isDefault(), isDefault);
    if (push)
        QVERIFY2(push->autoDefault(), "a focused button takes Enter");

    // Every live control covers what the page picture paints beneath it.
    if (!qobject_cast<TImage*>(widget) && widget->isVisibleTo(page))
        QCOMPARE(shown(page->client()).copy(place), shown(widget));
}

void TestWizard::tabOrder_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("order");
    // The lower button row comes last and in the same order on the three wizard pages that list
    // it, so it is shared. Adding a button to one of these pages alone means spelling out that
    // page's list.
    const QStringList buttons{"btnNext", "btnBack", "btnHelp", "btnCancel"};
    QTest::newRow("fmInstall2") << "fmInstall2" << "imgInstall2" << QStringList{"edName", "edIO", "edOrg"} + buttons;
    QTest::newRow("fmInstall3") << "fmInstall3" << "Image1" << QStringList{"Memo1", "RadioButton1", "RadioButton2"} + buttons;
    QTest::newRow("fmInstall4") << "fmInstall4" << "Image1" << QStringList{"edPath", "Button1", "ListView1"} + buttons;
    QTest::newRow("fmFreeSpace") << "fmFreeSpace" << "Image1" << QStringList{"ListView1", "Button1"};
    QTest::newRow("fmInstall") << "fmInstall" << "Image1" << QStringList{"Button1"};
    QTest::newRow("fmReboot") << "fmReboot" << "Image1" << QStringList{"Button1", "Button2"};
    QTest::newRow("fmEnd") << "fmEnd" << "Image1" << QStringList{"Button1"};
    // clang-format on
}

// Checks two orders that both follow from how the page is built: the order in which Tab visits the
// controls and the order in which they are stacked.
void TestWizard::tabOrder()
{
    QFETCH(QString, form);
    QFETCH(QString, picture);
    QFETCH(QStringList, order);

    Page* page = pages->page(form);
    QStringList chain;
    // The focus chain is a ring through all widgets of the window, so the walk starts after the
    // page and ends on coming back to it. The filter leaves out the frame's own widgets, inner
    // parts of controls and anything Tab skips by policy. Disabled controls stay in, which is why
    // btnBack is expected even on the first page.
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (w->parentWidget() == page->client() && (w->focusPolicy() & Qt::TabFocus))
            chain.append(w->objectName());
    }
    QCOMPARE(chain, order);

    // The picture lies under every other control of its page.
    QWidget* bottom = nullptr;
    // Qt keeps child widgets in stacking order, lowest first, so the first child that is a widget
    // is the one at the bottom. Children of other kinds give a null cast and are passed over, and
    // the pointer stays null if there is no widget at all.
    for (QObject* child : page->client()->children()) {
        if ((bottom = qobject_cast<QWidget*>(child)))
            break;
    }
    QVERIFY(bottom);
    QCOMPARE(bottom->objectName(), picture);
}

// Covers the empty state of the fields, their unlimited length, and the two buttons that lead
// nowhere on this page.
void TestWizard::customerFields()
{
    TfmInstall2* customer = pages->fmInstall2();
    BREVIX_CHECKED(showPage(customer));
    QCOMPARE(QApplication::focusWidget(), customer->edName);
    for (TEdit* field : {customer->edName, customer->edIO, customer->edOrg}) {
        QVERIFY(field->text().isEmpty());
        QCOMPARE(field->maxLength(), std::numeric_limits<int>::max());
    }
    // Longer than an edit field takes by default.
    const QString pasted(40000, QLatin1Char('x'));
    // QLineEdit stops at 32767 characters unless told otherwise, so 40000 would be cut by a field
    // left at its default. Pasting takes the text in as one edit, and the label on the next page
    // must receive the full length too.
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(customer->edOrg, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(customer->edOrg->text(), pasted);
    QTest::mouseClick(customer->btnNext, Qt::LeftButton);
    QCOMPARE(pages->fmInstall3()->lbOrg->caption(), pasted);

    // Help and the disabled Back do nothing.
    QTest::mouseClick(pages->fmInstall3()->btnBack, Qt::LeftButton);
    // Going back shows the customer page again. Waiting until it is active makes the clicks that
    // follow land on the page as a user would find it.
    QVERIFY(QTest::qWaitForWindowActive(customer));
    QTest::mouseClick(customer->btnHelp, Qt::LeftButton);
    QTest::mouseClick(customer->btnBack, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall2"});
}

// Covers fields left empty as well as filled ones: Next must copy an empty entry as empty and must
// not refuse to go on because of it. The last row leaves the outer two empty, so a mix-up of the
// three labels would show.
void TestWizard::customerNextCopies_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initials");
    QTest::addColumn<QString>("organisation");
    QTest::newRow("all three empty") << "" << "" << "";
    QTest::newRow("Cyrillic and Latin") << "Анна Ivanova" << "А. И." << "ООО «Ромашка»";
    QTest::newRow("only the initials") << "" << "ЖЗ" << "";
    // clang-format on
}

void TestWizard::customerNextCopies()
{
    QFETCH(QString, name);
    QFETCH(QString, initials);
    QFETCH(QString, organisation);

    TfmInstall2* customer = pages->fmInstall2();
    BREVIX_CHECKED(showPage(customer));
    // Pairs each field with its text so that one loop fills all three. Clicking first moves the
    // focus as a user would; an empty text types nothing and leaves the field as it was.
    const QList<QPair<TEdit*, QString>> entries{
        {customer->edName, name}, {customer->edIO, initials}, {customer->edOrg, organisation}};
    for (const auto& [field, text] : entries) {
        QTest::mouseClick(field, Qt::LeftButton);
        typeText(field, text);
        QCOMPARE(field->text(), text);
    }
    QTest::mouseClick(customer->btnNext, Qt::LeftButton);

    TfmInstall3* licence = pages->fmInstall3();
    QCOMPARE(visibleWindows(), QStringList{"fmInstall3"});
    QCOMPARE(licence->lbName->caption(), name);
    QCOMPARE(licence->lbIO->caption(), initials);
    QCOMPARE(licence->lbOrg->caption(), organisation);
    QCOMPARE(pages->title().text(), licence->windowTitle());
}

// Return and the keypad's Enter are different key codes in Qt, so a handler written for one would
// miss the other. The keypad row covers that.
void TestWizard::enterInAFieldPressesNext_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return in the name") << "edName" << Qt::Key_Return;
    QTest::newRow("Return in the initials") << "edIO" << Qt::Key_Return;
    QTest::newRow("Return in the organisation") << "edOrg" << Qt::Key_Return;
    QTest::newRow("keypad Enter in the name") << "edName" << Qt::Key_Enter;
}

void TestWizard::enterInAFieldPressesNext()
{
    QFETCH(QString, field);
    QFETCH(Qt::Key, key);
    TfmInstall2* customer = pages->fmInstall2();
    BREVIX_CHECKED(showPage(customer));
    auto* edit = customer->findChild<TEdit*>(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    typeText(edit, QStringLiteral("Ёж"));
    QCOMPARE(QApplication::focusWidget(), edit);
    // Relies on the field passing the key on to the page's default button. The focus was checked
    // just before, so a failure here points at the key handling and not at a lost focus.
    BREVIX_CHECKED(pressKey(key));
    QCOMPARE(visibleWindows(), QStringList{"fmInstall3"});
    // Finds the label that belongs to the field by swapping the prefix: "edIO" becomes "lbIO". The
    // copy is needed because replace changes the string it is called on.
    QCOMPARE(pages->fmInstall3()->findChild<TLabel*>(QString(field).replace("ed", "lb"))->caption(),
             QStringLiteral("Ёж"));
}

// Three pages, two ways of leaving and three answers make 18 rows. The row name holds all three
// parts, so a failure can be traced from the name alone.
void TestWizard::cancelAndCloseBox_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<Answer>("answer");
    for (const char* form : {"fmInstall2", "fmInstall3", "fmInstall4"}) {
        for (const bool closeBox : {false, true}) {
            const char* how = closeBox ? "close box" : "Cancel";
            QTest::addRow("%s %s, No", form, how) << form << closeBox << Answer::No;
            QTest::addRow("%s %s, question closed", form, how) << form << closeBox << Answer::QuestionClosed;
            QTest::addRow("%s %s, Yes", form, how) << form << closeBox << Answer::Yes;
        }
    }
}

// Cancel and the close box must ask the same question and end the same way. Only Yes leads on, to
// fmExit; No and closing the question both leave the page where it was.
void TestWizard::cancelAndCloseBox()
{
    QFETCH(QString, form);
    QFETCH(bool, closeBox);
    QFETCH(Answer, answer);

    Page* page = pages->page(form);
    BREVIX_CHECKED(showPage(page));
    ModalAnswers answers(
        [answer](TPage* question) { answerQuestion(static_cast<TfmOnExit*>(question), answer); });
    if (closeBox) {
        // A close request is accepted only if the user confirms it. With No, or with the question
        // closed, the page must refuse the request, so the result has to equal "answer is Yes".
        QCOMPARE(requestClose(page), answer == Answer::Yes);
    } else {
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    }
    QCOMPARE(answers.seen(), QStringList{"fmOnExit"});
    QCOMPARE(visibleWindows(), answer == Answer::Yes ? QStringList{"fmExit"} : QStringList{form});
    // Even after Yes the program is not over at this point: fmExit is up and termination has not
    // yet been requested.
    QVERIFY(!pages->isTerminated());
}

void TestWizard::ampersandRule_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("drawn");
    // Position in the drawn text of the character to underline, or -1 for none. For "&&&a" the
    // first two signs draw one "&", the third marks the letter after it, and "a" is then at
    // position 1 of "&a".
    QTest::addColumn<int>("underlined");
    QTest::newRow("plain text") << "Иван" << "Иван" << -1;
    QTest::newRow("a&b: b underlined, & not drawn") << "a&b" << "ab" << 1;
    QTest::newRow("&& draws one &") << "&&" << "&" << -1;
    QTest::newRow("x&: a closing & is not drawn") << "x&" << "x" << -1;
    QTest::newRow("&&&a: one & drawn, a underlined") << "&&&a" << "&a" << 1;
    QTest::newRow("Cyrillic accelerator") << "Тел&варо" << "Телваро" << 3;
    QTest::newRow("a lone &") << "&" << "" << -1;
    // clang-format on
}

// Types the same text into two fields and compares both labels on the next page pixel for pixel
// with handDrawn. The two labels differ in size, so the rule is checked in both places.
void TestWizard::ampersandRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, drawn);
    QFETCH(int, underlined);

    TfmInstall2* customer = pages->fmInstall2();
    BREVIX_CHECKED(showPage(customer));
    typeText(customer->edName, typed);
    typeText(customer->edOrg, typed);
    QTest::mouseClick(customer->btnNext, Qt::LeftButton);

    TfmInstall3* licence = pages->fmInstall3();
    for (TLabel* label : {licence->lbName, licence->lbOrg}) {
        QCOMPARE(label->caption(), typed);
        QCOMPARE(shown(label), handDrawn(label, drawn, underlined));
    }
    // The rule changes what is drawn, not the text itself.
    QCOMPARE(licence->lbIO->caption(), QString());
    // lbIO was left empty, so the expected image is the plain background. This also shows that
    // text from the neighbouring labels does not spill into it.
    QCOMPARE(shown(licence->lbIO), handDrawn(licence->lbIO, QString(), -1));
}

// Checks the licence page as it comes up: nothing chosen, Next disabled, and the agreement
// complete, scrolled to its top, in the intended font and read-only.
void TestWizard::licenceAtStart()
{
    TfmInstall3* licence = pages->fmInstall3();
    BREVIX_CHECKED(showPage(licence));
    QCOMPARE(QApplication::focusWidget(), licence->Memo1);
    QVERIFY(!licence->RadioButton1->isChecked());
    QVERIFY(!licence->RadioButton2->isChecked());
    QVERIFY(!licence->btnNext->isEnabled());

    TMemo* memo = licence->Memo1;
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(memo->verticalScrollBar()->isVisible());
    QCOMPARE(memo->verticalScrollBar()->value(), 0);
    // A point just inside the upper left corner must fall on the first paragraph. Together with
    // the scroll value of 0 this confirms that the text really is shown from its start.
    QCOMPARE(memo->cursorForPosition(QPoint(4, 4)).blockNumber(), 0);

    const QStringList lines = licenceText().split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 300);
    // The file's closing line break makes no empty line in the box.
    QVERIFY(!lines.last().isEmpty());
    QCOMPARE(memo->document()->blockCount(), lines.size());
    QCOMPARE(memo->document()->firstBlock().text(), lines.first());
    QCOMPARE(memo->document()->lastBlock().text(), lines.last());

    const QFont font = memo->font();
    QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(font.pixelSize(), 12);
    QVERIFY(font.bold());
    // The font asked for and the font used are separate matters: "Times New Roman" is the
    // requested family, and QFontInfo tells which installed face the request was resolved to.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Serif"));
    // The agreement is set in that one font, with no fallback looked up: it
    // must hold every character of it.
    QCOMPARE(font.styleStrategy() & QFont::NoFontMerging, QFont::NoFontMerging);
    const QFontMetrics metrics(font);
    // Goes through whole code points, so a character outside the basic plane would be looked up
    // once and not as two surrogate halves. Line breaks are skipped, as they need no glyph.
    for (const char32_t c : memo->toPlainText().toUcs4()) {
        if (c != U'\n')
            QVERIFY2(metrics.inFontUcs4(c),
                     qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))));
    }

    // Typing and pasting leave the agreement as it is.
    const QString before = memo->toPlainText();
    typeText(memo, QStringLiteral("лишнее"));
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), before);

    // The keys scroll it.
    QTest::keyClick(memo, Qt::Key_PageDown);
    // The value was 0 at the start, so any positive value shows that Page Down reached the scroll
    // bar although the box is read-only.
    QVERIFY(memo->verticalScrollBar()->value() > 0);
}

// All nine combinations of choice and way of pressing. The three rows with Enter in the text stay
// on the page whatever is chosen, and the three without a choice stay however it is pressed.
void TestWizard::licenceStates_data()
{
    // clang-format off
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<Press>("press");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("no choice, Next") << Choice::None << Press::NextButton << Outcome::Stays;
    QTest::newRow("no choice, Enter in the text") << Choice::None << Press::EnterOnText << Outcome::Stays;
    QTest::newRow("no choice, Enter on a choice") << Choice::None << Press::EnterOnChoice << Outcome::Stays;
    QTest::newRow("accept, Next") << Choice::Accept << Press::NextButton << Outcome::Destination;
    QTest::newRow("accept, Enter in the text") << Choice::Accept << Press::EnterOnText << Outcome::Stays;
    QTest::newRow("accept, Enter on the choice") << Choice::Accept << Press::EnterOnChoice << Outcome::Destination;
    QTest::newRow("decline, Next") << Choice::Decline << Press::NextButton << Outcome::AbortQuestion;
    QTest::newRow("decline, Enter in the text") << Choice::Decline << Press::EnterOnText << Outcome::Stays;
    QTest::newRow("decline, Enter on the choice") << Choice::Decline << Press::EnterOnChoice << Outcome::AbortQuestion;
    // clang-format on
}

void TestWizard::licenceStates()
{
    QFETCH(Choice, choice);
    QFETCH(Press, press);
    QFETCH(Outcome, outcome);

    TfmInstall3* licence = pages->fmInstall3();
    BREVIX_CHECKED(showPage(licence));
    // Only the declining rows that lead on should bring up the question. Button1 sends the user
    // back to the licence page, which is what the AbortQuestion outcome then looks for.
    ModalAnswers answers([](TPage* question) {
        QTest::mouseClick(static_cast<TfmOnExit*>(question)->Button1, Qt::LeftButton);
    });
    if (choice == Choice::Accept)
        clickChoice(licence->RadioButton1);
    else if (choice == Choice::Decline)
        clickChoice(licence->RadioButton2);

    switch (press) {
    case Press::NextButton:
        QTest::mouseClick(licence->btnNext, Qt::LeftButton);
        break;
    case Press::EnterOnText:
        // The viewport is the part of the text box that receives the mouse, while the focus ends
        // up on the box itself, as the next check confirms. The click is needed because picking a
        // choice had moved the focus to the radio button.
        QTest::mouseClick(licence->Memo1->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), licence->Memo1);
        BREVIX_CHECKED(pressKey(Qt::Key_Return));
        BREVIX_CHECKED(pressKey(Qt::Key_Enter));
        break;
    case Press::EnterOnChoice:
        // After a click the chosen radio button already has the focus. With no choice made, the
        // focus is still in the licence text, and one Tab takes it to the pair without checking
        // anything.
        if (choice == Choice::None) {
            QCOMPARE(QApplication::focusWidget(), licence->Memo1);
            BREVIX_CHECKED(pressKey(Qt::Key_Tab));
        }
        QVERIFY(qobject_cast<QRadioButton*>(QApplication::focusWidget()));
        BREVIX_CHECKED(pressKey(Qt::Key_Return));
        break;
    }

    BREVIX_CHECKED(expectOutcome(outcome, answers));
    if (outcome == Outcome::AbortQuestion) {
        // No returns to the page as it was.
        QVERIFY(licence->RadioButton2->isChecked());
        QVERIFY(licence->btnNext->isEnabled());
    }
    // Holds in every row, also once the page has been left: a choice enables Next, and neither the
    // question nor moving on changes that.
    QCOMPARE(licence->btnNext->isEnabled(), choice != Choice::None);
}

// Goes from decline to accept by mouse and back to decline by keyboard. Next must stay enabled
// throughout, since enabling depends on a choice having been made and not on which one; what Next
// does with it is checked in licenceStates.
void TestWizard::choiceNeverDisablesNext()
{
    TfmInstall3* licence = pages->fmInstall3();
    BREVIX_CHECKED(showPage(licence));
    clickChoice(licence->RadioButton2);
    QVERIFY(licence->btnNext->isEnabled());
    clickChoice(licence->RadioButton1);
    QVERIFY(licence->RadioButton1->isChecked());
    QVERIFY(!licence->RadioButton2->isChecked());
    QVERIFY(licence->btnNext->isEnabled());
    // The arrow keys move the choice within the group.
    QTest::keyClick(licence->RadioButton1, Qt::Key_Down);
    QVERIFY(licence->RadioButton2->isChecked());
    QVERIFY(!licence->RadioButton1->isChecked());
    QVERIFY(licence->btnNext->isEnabled());
}

void TestWizard::memoLines_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("text given while hidden") << false;
    QTest::newRow("text given while shown") << true;
}

// Tests TMemo by itself in a plain window, without the wizard's pages. The window is a local
// object that owns the memo, so both are gone before cleanup looks for windows left behind.
void TestWizard::memoLines()
{
    QFETCH(bool, shownFirst);
    QWidget window;
    window.resize(200, 120);
    auto* memo = new TMemo(&window, QStringLiteral("memo"), QRect(0, 0, 200, 60));
    QStringList lines;
    // Forty lines are far more than a box 60 pixels high can show. The scroll bar therefore has a
    // range, and a value of 0 at the end says something.
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("строка %1").arg(i);
    memo->setLines(QStringLiteral("прежний текст"));
    if (shownFirst) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Moves away from the top before the new text is set. If setLines left the scroll position
        // alone, the final check for 0 would fail in this row.
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    }
    // The last text given is the one shown, from its first line.
    memo->setLines(lines.join(QLatin1Char('\n')));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(memo->toPlainText(), lines.join(QLatin1Char('\n')));
    QCOMPARE(memo->verticalScrollBar()->value(), 0);
    QCOMPARE(memo->cursorForPosition(QPoint(4, 4)).block().text(), lines.first());
}

// Each row is a sequence of keys with the control that should then have the focus, the choice, and
// where it led. For example Tab, Down, Up goes to the accept button without checking it, then
// checks decline, then accept.
void TestWizard::choicesByKeyboard_data()
{
    // clang-format off
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<Outcome>("outcome");

    // From the licence text, where the focus is when the page comes up.
    const QKeyCombination tab(Qt::Key_Tab);
    // Qt reports Shift+Tab as the key Backtab with the Shift modifier, so sending Tab with Shift
    // would not be the same event.
    const QKeyCombination backtab(Qt::ShiftModifier, Qt::Key_Backtab);
    const QKeyCombination up(Qt::Key_Up);
    const QKeyCombination down(Qt::Key_Down);
    const QKeyCombination left(Qt::Key_Left);
    const QKeyCombination right(Qt::Key_Right);
    const QKeyCombination enter(Qt::Key_Return);
    const QKeyCombination space(Qt::Key_Space);
    using Keys = QList<QKeyCombination>;
    QTest::newRow("Tab reaches the pair at the accept choice") << Keys{tab} << "RadioButton1" << Choice::None << Outcome::Stays;
    QTest::newRow("the pair is one Tab stop") << Keys{tab, tab} << "btnBack" << Choice::None << Outcome::Stays;
    QTest::newRow("Shift+Tab from Back reaches the pair at the accept choice") << Keys{tab, tab, backtab} << "RadioButton1" << Choice::None << Outcome::Stays;
    QTest::newRow("Down checks decline") << Keys{tab, down} << "RadioButton2" << Choice::Decline << Outcome::Stays;
    QTest::newRow("Right checks decline") << Keys{tab, right} << "RadioButton2" << Choice::Decline << Outcome::Stays;
    QTest::newRow("Up wraps round to decline") << Keys{tab, up} << "RadioButton2" << Choice::Decline << Outcome::Stays;
    QTest::newRow("Down and Up check accept") << Keys{tab, down, up} << "RadioButton1" << Choice::Accept << Outcome::Stays;
    QTest::newRow("Left from decline checks accept") << Keys{tab, down, left} << "RadioButton1" << Choice::Accept << Outcome::Stays;
    QTest::newRow("Down wraps round to accept") << Keys{tab, down, down} << "RadioButton1" << Choice::Accept << Outcome::Stays;
    QTest::newRow("Space checks the focused choice") << Keys{tab, space} << "RadioButton1" << Choice::Accept << Outcome::Stays;
    QTest::newRow("after a choice Tab goes on to Next") << Keys{tab, down, tab} << "btnNext" << Choice::Decline << Outcome::Stays;
    QTest::newRow("the checked choice is the pair's Tab stop") << Keys{tab, down, up, tab, backtab} << "RadioButton1" << Choice::Accept << Outcome::Stays;
    QTest::newRow("the checked decline is the pair's Tab stop") << Keys{tab, down, tab, backtab} << "RadioButton2" << Choice::Decline << Outcome::Stays;
    QTest::newRow("Shift+Tab from the pair goes back to the text") << Keys{tab, down, backtab} << "Memo1" << Choice::Decline << Outcome::Stays;
    // From here on Enter ends the sequence and the page is either left or interrupted by the
    // question. The empty focus name tells the test not to check the focus.
    QTest::newRow("Enter after an arrow declines") << Keys{tab, down, enter} << QString() << Choice::Decline << Outcome::AbortQuestion;
    QTest::newRow("Enter after the arrows accepts") << Keys{tab, down, up, enter} << QString() << Choice::Accept << Outcome::Destination;
    QTest::newRow("Next follows the choice moved back to accept") << Keys{tab, down, up, tab, enter} << QString() << Choice::Accept << Outcome::Destination;
    // clang-format on
}

void TestWizard::choicesByKeyboard()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, focus);
    QFETCH(Choice, choice);
    QFETCH(Outcome, outcome);

    TfmInstall3* licence = pages->fmInstall3();
    BREVIX_CHECKED(showPage(licence));
    QCOMPARE(QApplication::focusWidget(), licence->Memo1);
    ModalAnswers answers([](TPage* question) {
        QTest::mouseClick(static_cast<TfmOnExit*>(question)->Button1, Qt::LeftButton);
    });
    for (const QKeyCombination key : keys) {
        // Looked up anew for each key, because the key before may have moved the focus. A sequence
        // that loses the focus fails here and does not send keys to a wrong widget.
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

    // Checked through the buttons themselves and not through the outcome alone, so a row that
    // stays on the page still proves which choice the arrows or Space made.
    QCOMPARE(licence->RadioButton1->isChecked(), choice == Choice::Accept);
    QCOMPARE(licence->RadioButton2->isChecked(), choice == Choice::Decline);
    QCOMPARE(licence->btnNext->isEnabled(), choice != Choice::None);
    BREVIX_CHECKED(expectOutcome(outcome, answers));
    if (!focus.isEmpty()) {
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }
}

// Back needs no choice to have been made and asks no question, and the title follows to the page
// gone back to. Help is clicked first to show that it opens nothing.
void TestWizard::licenceBack()
{
    TfmInstall3* licence = pages->fmInstall3();
    BREVIX_CHECKED(showPage(licence));
    QTest::mouseClick(licence->btnHelp, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall3"});
    QTest::mouseClick(licence->btnBack, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall2"});
    QCOMPARE(pages->title().text(), pages->fmInstall2()->windowTitle());
}

void TestWizard::volumeTable_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("destination page") << "fmInstall4";
    QTest::newRow("disk-space dialog") << "fmFreeSpace";
}

// The destination page and the disk-space dialog each have a table of their own with the same
// columns and contents, so one test serves both. The lookup goes by object name and needs no page
// to be shown.
void TestWizard::volumeTable()
{
    QFETCH(QString, form);
    auto* table = pages->page(form)->findChild<TListView*>(QStringLiteral("ListView1"));
    QVERIFY(table);

    const QStringList captions{"Том", "Емкость", "Доступно", "Нужно", "Разница"};
    // The widths add up to 396, which fits in the tables' width of 400, so the columns need no
    // horizontal scrolling.
    const QList<int> widths{100, 83, 71, 71, 71};
    QCOMPARE(table->columnCount(), 5);
    QVERIFY(!table->header()->isHidden());
    for (int column = 0; column < 5; ++column) {
        QCOMPARE(table->headerItem()->text(column), captions.at(column));
        QCOMPARE(table->header()->sectionSize(column), widths.at(column));
        QCOMPARE(Qt::Alignment(table->headerItem()->textAlignment(column)) & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
    }
    QVERIFY(!table->rootIsDecorated());
    QVERIFY(!table->isSortingEnabled());
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);

    // The last column is the third less the fourth: 1234 - 241 = 993 for "C:" and 0 - 241 = -241
    // for "D:". The cells are fixed texts, so a change to one number means changing the difference
    // as well.
    const QList<QStringList> rows{{"C:", "12 Гбайт", "1234 Мбайт", "241 Мбайт", "993 Мбайт"},
                                  {"D:", "512 Мбайт", "0 Мбайт", "241 Мбайт", "-241 Мбайт"}};
    QCOMPARE(table->topLevelItemCount(), rows.size());
    const QImage drive(QStringLiteral(":/images/drive.bmp"));
    QCOMPARE(drive.size(), QSize(16, 16));
    for (int r = 0; r < rows.size(); ++r) {
        QTreeWidgetItem* item = table->topLevelItem(r);
        for (int column = 0; column < 5; ++column) {
            QCOMPARE(item->text(column), rows.at(r).at(column));
            QCOMPARE(Qt::Alignment(item->textAlignment(column)) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        }
        QVERIFY(item->flags() & Qt::ItemIsEditable);
        // The drive image with its fuchsia background left clear.
        const QImage image = item->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(16, 16));
        int clear = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The source image decides pixel by pixel what is expected: fuchsia must be fully
                // transparent in the icon, and any other pixel must keep its colour and be opaque.
                const bool fuchsia = drive.pixelColor(x, y) == QColor(255, 0, 255);
                clear += fuchsia;
                if (fuchsia)
                    QCOMPARE(qAlpha(image.pixel(x, y)), 0);
                else
                    QCOMPARE(image.pixel(x, y), drive.pixel(x, y) | 0xff000000u);
            }
        }
        // A 16 by 16 image has 256 pixels. A count strictly between 0 and 256 proves that both
        // kinds of pixel occurred, so neither of the comparisons above was skipped for the whole
        // image.
        QVERIFY2(clear > 0 && clear < 256, "the drive image has a fuchsia background and a drive");
    }
}

void TestWizard::headerClicksDoNothing_data()
{
    volumeTable_data();
}

// A click on a header could sort the rows, select something or move the focused row, and the last
// would rewrite the folder. All of these are compared with the state before the clicks.
void TestWizard::headerClicksDoNothing()
{
    QFETCH(QString, form);
    Page* page = pages->page(form);
    auto* table = page->findChild<TListView*>(QStringLiteral("ListView1"));
    if (page == pages->fmInstall4())
        BREVIX_CHECKED(showPage(page));
    else
        page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTreeWidgetItem* focused = table->currentItem();
    const QString path = pages->fmInstall4()->edPath->text();
    QHeaderView* header = table->header();
    for (int round = 0; round < 2; ++round) {
        for (int column = 0; column < 5; ++column) {
            // The middle of a column in header coordinates. With the expected widths, column 1
            // starts at 100 and is 83 wide, so the click goes to x 141, well clear of the borders
            // that a user drags to resize.
            const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        }
    }
    QCOMPARE(table->topLevelItem(0)->text(0), QStringLiteral("C:"));
    QCOMPARE(table->topLevelItem(1)->text(0), QStringLiteral("D:"));
    QCOMPARE(table->currentItem(), focused);
    QVERIFY(table->selectedItems().isEmpty());
    QCOMPARE(pages->fmInstall4()->edPath->text(), path);
    // The page was put up with show or showPage and not by a wizard step, so nothing else takes it
    // down before cleanup.
    page->hide();
}

// Focused and selected are separate states in this table: "D:" has the focus from creation, while
// no row is selected until the user clicks or moves.
void TestWizard::destinationAtStart()
{
    TfmInstall4* destination = pages->fmInstall4();
    TListView* table = destination->ListView1;
    // Set by creation, before the page ever shows.
    QCOMPARE(destination->edPath->text(), "D:" + pathSuffix);
    QCOMPARE(table->focusedItem(), table->topLevelItem(1));
    QVERIFY(table->selectedItems().isEmpty());

    BREVIX_CHECKED(showPage(destination));
    QCOMPARE(QApplication::focusWidget(), destination->edPath);
    QCOMPARE(destination->edPath->text(), "D:" + pathSuffix);
    QCOMPARE(destination->edPath->maxLength(), std::numeric_limits<int>::max());
    // Taking the focus neither moves nor selects the focused row.
    BREVIX_CHECKED(pressKey(Qt::Key_Tab));
    // The second Tab passes the Browse button, which lies between the field and the table in the
    // tab order.
    BREVIX_CHECKED(pressKey(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->focusedItem(), table->topLevelItem(1));
    QVERIFY(table->selectedItems().isEmpty());

    // Browse has no action.
    QTest::mouseClick(destination->Button1, Qt::LeftButton);
    QTest::mouseClick(destination->btnHelp, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
}

// The folder field is the focused row's caption followed by pathSuffix, which begins and ends with
// a backslash: "C:" gives C:\\Program Files\\Telvaro Brevix\\. The test changes the row by mouse,
// key and renaming and reads the field after each change.
void TestWizard::folderFollowsRowChanges()
{
    TfmInstall4* destination = pages->fmInstall4();
    TListView* table = destination->ListView1;
    QTreeWidgetItem* c = table->topLevelItem(0);
    QTreeWidgetItem* d = table->topLevelItem(1);
    BREVIX_CHECKED(showPage(destination));
    clickCell(table, c);
    QCOMPARE(table->focusedItem(), c);
    QVERIFY(c->isSelected());
    QCOMPARE(destination->edPath->text(), "C:" + pathSuffix);

    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->focusedItem(), d);
    QCOMPARE(destination->edPath->text(), "D:" + pathSuffix);

    // A click anywhere on the row changes it.
    clickCell(table, c, 3);
    QCOMPARE(table->focusedItem(), c);
    QCOMPARE(destination->edPath->text(), "C:" + pathSuffix);

    // So does a new caption, and the folder takes the caption as it is.
    BREVIX_CHECKED(renameItem(table, d, QStringLiteral("Сетевой диск")));
    // The caption is not checked for being a drive, so any text ends up in front of the suffix.
    QCOMPARE(destination->edPath->text(), "Сетевой диск" + pathSuffix);

    // The field may be edited freely; the next row change overwrites it.
    QTest::mouseClick(destination->edPath, Qt::LeftButton);
    QTest::keyClick(destination->edPath, Qt::Key_A, Qt::ControlModifier);
    typeText(destination->edPath, QStringLiteral("E:\\Мои программы\\"));
    QCOMPARE(destination->edPath->text(), QStringLiteral("E:\\Мои программы\\"));
    clickCell(table, c);
    QCOMPARE(destination->edPath->text(), "C:" + pathSuffix);
}

// Shows what Next goes by: the focused row's caption compared with exactly "D:". Typed paths make
// no difference, "d:" does not match, and the row's position does not count, since "C:" renamed to
// "D:" opens the dialog too. A renamedRow of -1 means no renaming.
void TestWizard::destination_data()
{
    QTest::addColumn<int>("renamedRow");
    QTest::addColumn<QString>("newCaption");
    QTest::addColumn<RowFocus>("focus");
    QTest::addColumn<QString>("typedPath");
    QTest::addColumn<NextOpens>("opens");

    const QString none;
    const QString cPath = "C:" + pathSuffix;
    const QString dPath = "D:" + pathSuffix;
    // clang-format off
    QTest::newRow("D: focused from the start") << -1 << none << RowFocus::AsCreated << none << NextOpens::FreeSpace;
    QTest::newRow("C: clicked") << -1 << none << RowFocus::ClickC << none << NextOpens::Components;
    QTest::newRow("D: clicked") << -1 << none << RowFocus::ClickD << none << NextOpens::FreeSpace;
    QTest::newRow("D: focused, C: path typed") << -1 << none << RowFocus::AsCreated << cPath << NextOpens::FreeSpace;
    QTest::newRow("C: clicked, D: path typed") << -1 << none << RowFocus::ClickC << dPath << NextOpens::Components;
    QTest::newRow("C: clicked, field emptied") << -1 << none << RowFocus::ClickC << "" << NextOpens::Components;
    QTest::newRow("D: renamed E: and focused") << 1 << "E:" << RowFocus::End << none << NextOpens::Components;
    QTest::newRow("D: renamed d: (case counts)") << 1 << "d:" << RowFocus::End << none << NextOpens::Components;
    QTest::newRow("D: renamed to nothing") << 1 << "" << RowFocus::End << none << NextOpens::Components;
    QTest::newRow("D: renamed E:, C: focused") << 1 << "E:" << RowFocus::Home << none << NextOpens::Components;
    QTest::newRow("C: renamed D: and focused") << 0 << "D:" << RowFocus::Home << none << NextOpens::FreeSpace;
    QTest::newRow("C: renamed D:, the first D: focused") << 0 << "D:" << RowFocus::End << none << NextOpens::FreeSpace;
    QTest::newRow("no focused row") << -1 << none << RowFocus::NoRow << none << NextOpens::Nothing;
    // clang-format on
}

// Applies the row's steps in a fixed order: rename, then move the focus, then type a path. The
// path has to come last, because a change of row or caption rewrites the field.
void TestWizard::destination()
{
    QFETCH(int, renamedRow);
    QFETCH(QString, newCaption);
    QFETCH(RowFocus, focus);
    QFETCH(QString, typedPath);
    QFETCH(NextOpens, opens);

    TfmInstall4* destination = pages->fmInstall4();
    TListView* table = destination->ListView1;
    BREVIX_CHECKED(showPage(destination));
    if (renamedRow >= 0)
        BREVIX_CHECKED(renameItem(table, table->topLevelItem(renamedRow), newCaption));
    switch (focus) {
    case RowFocus::AsCreated:
        break;
    case RowFocus::ClickC:
        clickCell(table, table->topLevelItem(0));
        break;
    case RowFocus::ClickD:
        clickCell(table, table->topLevelItem(1));
        break;
    case RowFocus::Home:
    case RowFocus::End:
        table->setFocus(Qt::TabFocusReason);
        // Row 0 is reached with Home and row 1 with End. Moving by key avoids a click on a row
        // that may just have been renamed.
        QTest::keyClick(table, focus == RowFocus::Home ? Qt::Key_Home : Qt::Key_End);
        break;
    case RowFocus::NoRow:
        // Out of the user's reach: the list always keeps a focused row.
        table->setFocusedItem(nullptr);
        break;
    default:
        QFAIL("unknown row focus");
    }

    // A null text means the field is left alone. A text that is empty but not null still runs this
    // step, so testing with isEmpty instead would skip the row that clears the field.
    if (!typedPath.isNull()) {
        QTest::mouseClick(destination->edPath, Qt::LeftButton);
        QTest::keyClick(destination->edPath, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(destination->edPath, Qt::Key_Delete);
        typeText(destination->edPath, typedPath);
        QCOMPARE(destination->edPath->text(), typedPath);
    }

    // No handler is given, as the rows only need to know whether the dialog came up. The FreeSpace
    // case below expects it to be gone again by the time the click returns.
    ModalAnswers answers;
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);
    switch (opens) {
    case NextOpens::FreeSpace:
        QCOMPARE(answers.seen(), QStringList{"fmFreeSpace"});
        QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
        break;
    case NextOpens::Components:
        QCOMPARE(answers.seen(), QStringList());
        QCOMPARE(visibleWindows(), QStringList{"fmInstall5"});
        break;
    case NextOpens::Nothing:
        QCOMPARE(answers.seen(), QStringList());
        QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
        break;
    default:
        QFAIL("unknown outcome");
    }
}

// Walks through the ways into and out of editing a volume's caption. Only column 0 can be edited,
// whichever cell was clicked, and Esc ends the edit without leaving the page.
void TestWizard::captionEditing()
{
    TfmInstall4* destination = pages->fmInstall4();
    TListView* table = destination->ListView1;
    QTreeWidgetItem* c = table->topLevelItem(0);
    BREVIX_CHECKED(showPage(destination));
    // Searches for the line edit on each call, because the table makes one for an edit and removes
    // it afterwards. A pointer kept from an earlier edit could be dangling.
    auto editor = [table] { return table->viewport()->findChild<QLineEdit*>(); };
    auto editorOpen = [table, editor] { return editor() && editor()->isVisible(); };

    // F2 edits the focused caption; Esc puts it back.
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_F2);
    QVERIFY(editorOpen());
    QCOMPARE(editor()->text(), QStringLiteral("D:"));
    typeText(editor(), QStringLiteral("Z:"));
    QTest::keyClick(editor(), Qt::Key_Escape);
    // Closing an editor is finished by the event loop, so the check polls. The same goes for the
    // later checks that follow Esc.
    QTRY_VERIFY(!editorOpen());
    QCOMPARE(table->topLevelItem(1)->text(0), QStringLiteral("D:"));
    QVERIFY(pages->fmInstall4()->isVisible());

    // A second, slow click on the selected caption edits it.
    clickCell(table, c);
    QVERIFY(!editorOpen());
    clickCell(table, c);
    QTRY_VERIFY(editorOpen());
    // The editor must lie over the caption cell. Its centre is used because the editor need not
    // fill the cell exactly.
    QVERIFY(table->visualRect(table->indexFromItem(c, 0)).contains(editor()->geometry().center()));
    QTest::keyClick(editor(), Qt::Key_Escape);
    QTRY_VERIFY(!editorOpen());

    // A slow click on a sub-item edits nothing.
    clickCell(table, c, 2);
    clickCell(table, c, 2);
    // Qt holds back an edit started by clicking a selected item until the double-click interval
    // has passed. Looking sooner would pass even if the edit were about to open, so the wait
    // outlasts that interval by 100 ms.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QVERIFY(!editorOpen());

    // F2 with the focus in a sub-item cell edits the caption.
    QTest::keyClick(table, Qt::Key_F2);
    QVERIFY(editorOpen());
    QVERIFY(table->visualRect(table->indexFromItem(c, 0)).contains(editor()->geometry().center()));
    QCOMPARE(editor()->text(), QStringLiteral("C:"));
    QTest::keyClick(editor(), Qt::Key_Escape);
    QTRY_VERIFY(!editorOpen());

    QCOMPARE(c->text(2), QStringLiteral("1234 Мбайт"));
}

// The same key has two meanings in the table: during an edit it confirms the caption, otherwise it
// presses Next. The first must not run into the second.
void TestWizard::enterEndsCaptionEdit()
{
    TfmInstall4* destination = pages->fmInstall4();
    TListView* table = destination->ListView1;
    BREVIX_CHECKED(showPage(destination));
    ModalAnswers answers;

    // "D:" is focused, so Enter reaching Next would bring up the dialog.
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->hasFocus());
    typeText(editor, QStringLiteral("Q:"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(table->topLevelItem(1)->text(0), QStringLiteral("Q:"));
    // An empty list shows that Enter stopped at the editor. Had it gone on to Next while the
    // caption was still "D:", fmFreeSpace would be in it.
    QCOMPARE(answers.seen(), QStringList());
    QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
    QCOMPARE(destination->edPath->text(), "Q:" + pathSuffix);

    // Outside an edit, Enter in the list presses Next, which now leads on.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
    // Waiting for the focus to be back on the table comes first, since the key goes to the focused
    // widget. The caption is now "Q:", so Next opens the component page without a question.
    BREVIX_CHECKED(pressKey(Qt::Key_Return));
    QCOMPARE(answers.seen(), QStringList());
    QCOMPARE(visibleWindows(), QStringList{"fmInstall5"});
}

void TestWizard::nextEndsCaptionEdit()
{
    TfmInstall4* destination = pages->fmInstall4();
    TListView* table = destination->ListView1;
    BREVIX_CHECKED(showPage(destination));
    ModalAnswers answers;

    // Clicking Next while "D:" is being renamed keeps the new caption and
    // decides by it.
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->hasFocus());
    typeText(editor, QStringLiteral("F:"));
    // The click has to end the edit and store "F:" before Next reads the caption. In the opposite
    // order Next would still see "D:" and open the disk-space dialog, which the empty list of
    // questions rules out.
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);
    QCOMPARE(table->topLevelItem(1)->text(0), QStringLiteral("F:"));
    QCOMPARE(answers.seen(), QStringList());
    QCOMPARE(visibleWindows(), QStringList{"fmInstall5"});
}

void TestWizard::freeSpaceDialog_data()
{
    QTest::addColumn<Dismiss>("how");
    QTest::newRow("OK button") << Dismiss::OkButton;
    QTest::newRow("close box") << Dismiss::CloseRequest;
    QTest::newRow("Enter presses OK") << Dismiss::Enter;
}

// The dialog exists only while the click on Next is waiting, so the handler records what it sees
// and the comparisons follow once the dialog is closed. Title, place, focus and the absence of a
// focused row are all read before the dialog is dismissed.
void TestWizard::freeSpaceDialog()
{
    QFETCH(Dismiss, how);
    TfmInstall4* destination = pages->fmInstall4();
    TfmFreeSpace* dialog = pages->fmFreeSpace();
    BREVIX_CHECKED(showPage(destination));
    QPoint place;
    QString title;
    QWidget* focus = nullptr;
    // This and the next two start with values that the comparisons below reject: a row instead of
    // none, -1 instead of 0, false instead of true. A handler that never ran could not pass for a
    // good result.
    QTreeWidgetItem* focusedRow = destination->ListView1->topLevelItem(0);
    int selected = -1;
    bool stillUp = false;
    ModalAnswers answers([&](TPage*) {
        place = dialog->pos();
        title = pages->title().text();
        // The dialog is modal before the window system has made it active
        // and given it the keyboard focus; on a loaded machine that comes later.
        if (QTest::qWaitFor([dialog] {
                const QWidget* focused = QApplication::focusWidget();
                return focused && focused->window() == dialog;
            }))
            focus = QApplication::focusWidget();
        focusedRow = dialog->ListView1->focusedItem();
        selected = dialog->ListView1->selectedItems().size();
        // Help is not there and Esc does nothing.
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Read between Esc and the dismissal, so it tells whether Esc alone would have closed the
        // dialog.
        stillUp = dialog->isVisible();
        dismiss(dialog, dialog->Button1, how);
    });
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);

    QCOMPARE(answers.seen(), QStringList{"fmFreeSpace"});
    QVERIFY(stillUp);
    QCOMPARE(place, QPoint(308, 214));
    QCOMPARE(title, dialog->windowTitle());
    QCOMPARE(focus, static_cast<QWidget*>(dialog->ListView1));
    QCOMPARE(focusedRow, nullptr);
    QCOMPARE(selected, 0);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
    // The dialog has no change handler: the destination folder is untouched.
    QCOMPARE(destination->edPath->text(), "D:" + pathSuffix);
}

// Renames a row in the dialog's table and then checks the destination page. The two tables do not
// share their rows, so the page keeps "C:" and its folder.
void TestWizard::freeSpaceTableEditable()
{
    TfmInstall4* destination = pages->fmInstall4();
    TfmFreeSpace* dialog = pages->fmFreeSpace();
    BREVIX_CHECKED(showPage(destination));
    QString renamed;
    ModalAnswers answers([&](TPage*) {
        TListView* table = dialog->ListView1;
        clickCell(table, table->topLevelItem(0));
        QTest::keyClick(table, Qt::Key_F2);
        // If no editor opens, the handler still goes on to dismiss the dialog, so the test does
        // not hang in it. The name read afterwards is then the old one, and the comparison at the
        // end fails.
        if (auto* editor = table->viewport()->findChild<QLineEdit*>()) {
            typeText(editor, QStringLiteral("Диск"));
            QTest::keyClick(editor, Qt::Key_Return);
            // Lets the table finish closing the editor and storing the text before the caption is
            // read and the dialog is closed.
            QCoreApplication::processEvents();
        }
        renamed = table->topLevelItem(0)->text(0);
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);
    QCOMPARE(renamed, QStringLiteral("Диск"));
    QCOMPARE(destination->edPath->text(), "D:" + pathSuffix);
    QCOMPARE(destination->ListView1->topLevelItem(0)->text(0), QStringLiteral("C:"));
}

// Fills in three pages, goes back to the first and forward again. Pages are hidden and not
// rebuilt, so entries, choice, captions, focused row and window positions must all survive. Each
// page is moved to a different place, so positions taken over from a neighbour would show.
void TestWizard::backAndForthKeepsState()
{
    TfmInstall2* customer = pages->fmInstall2();
    TfmInstall3* licence = pages->fmInstall3();
    TfmInstall4* destination = pages->fmInstall4();
    TListView* table = destination->ListView1;

    BREVIX_CHECKED(showPage(customer));
    typeText(customer->edName, QStringLiteral("Анна"));
    typeText(customer->edIO, QStringLiteral("А. Б."));
    typeText(customer->edOrg, QStringLiteral("Телваро"));
    customer->move(40, 30);
    QTest::mouseClick(customer->btnNext, Qt::LeftButton);

    clickChoice(licence->RadioButton1);
    licence->move(60, 50);
    QTest::mouseClick(licence->btnNext, Qt::LeftButton);

    BREVIX_CHECKED(showPage(destination));
    BREVIX_CHECKED(renameItem(table, table->topLevelItem(0), QStringLiteral("Q:")));
    QTest::mouseClick(destination->edPath, Qt::LeftButton);
    QTest::keyClick(destination->edPath, Qt::Key_A, Qt::ControlModifier);
    // Typed after the renaming, which itself rewrites the field. Returning to the page later must
    // not count as a change of row, or this text would be replaced by the caption and suffix.
    typeText(destination->edPath, QStringLiteral("E:\\Офис\\"));
    destination->move(80, 70);
    QTest::mouseClick(destination->btnBack, Qt::LeftButton);

    QCOMPARE(visibleWindows(), QStringList{"fmInstall3"});
    QCOMPARE(licence->pos(), QPoint(60, 50));
    QVERIFY(licence->RadioButton1->isChecked());
    QVERIFY(licence->btnNext->isEnabled());
    QTest::mouseClick(licence->btnBack, Qt::LeftButton);

    QCOMPARE(visibleWindows(), QStringList{"fmInstall2"});
    QCOMPARE(customer->pos(), QPoint(40, 30));
    QCOMPARE(customer->edName->text(), QStringLiteral("Анна"));
    QCOMPARE(customer->edIO->text(), QStringLiteral("А. Б."));
    QCOMPARE(customer->edOrg->text(), QStringLiteral("Телваро"));
    // Next copies the entries anew.
    QTest::mouseClick(customer->edName, Qt::LeftButton);
    QTest::keyClick(customer->edName, Qt::Key_A, Qt::ControlModifier);
    // Only the name is changed on the second visit. The licence page must then show the new name
    // beside the old initials, and keep the choice made earlier.
    typeText(customer->edName, QStringLiteral("Борис"));
    QTest::mouseClick(customer->btnNext, Qt::LeftButton);

    QCOMPARE(licence->lbName->caption(), QStringLiteral("Борис"));
    QCOMPARE(licence->lbIO->caption(), QStringLiteral("А. Б."));
    QVERIFY(licence->RadioButton1->isChecked());
    QTest::mouseClick(licence->btnNext, Qt::LeftButton);

    QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
    QCOMPARE(destination->pos(), QPoint(80, 70));
    QCOMPARE(destination->edPath->text(), QStringLiteral("E:\\Офис\\"));
    QCOMPARE(table->topLevelItem(0)->text(0), QStringLiteral("Q:"));
    QCOMPARE(table->focusedItem(), table->topLevelItem(0));
    // Next goes by the focused row as it was left.
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);
    // The focused caption is "Q:", so the way on is open although the typed folder matches neither
    // drive.
    QCOMPARE(visibleWindows(), QStringList{"fmInstall5"});
}

void TestWizard::restartQuestion_data()
{
    QTest::addColumn<Restart>("how");
    QTest::newRow("Yes") << Restart::Yes;
    QTest::newRow("No") << Restart::No;
    QTest::newRow("close request") << Restart::CloseRequest;
    QTest::newRow("Enter presses Yes") << Restart::Enter;
}

// Whatever the answer, the finish window follows and the program keeps running; the question
// decides nothing further here. Unlike on the wizard pages, a close request is accepted without a
// confirming question.
void TestWizard::restartQuestion()
{
    QFETCH(Restart, how);
    TfmReboot* restart = pages->fmReboot();
    BREVIX_CHECKED(showPage(restart));
    QCOMPARE(pages->title().text(), restart->windowTitle());
    switch (how) {
    case Restart::Yes:
        QTest::mouseClick(restart->Button1, Qt::LeftButton);
        break;
    case Restart::No:
        QTest::mouseClick(restart->Button2, Qt::LeftButton);
        break;
    case Restart::CloseRequest:
        QVERIFY(requestClose(restart));
        break;
    case Restart::Enter:
        BREVIX_CHECKED(pressKey(Qt::Key_Return));
        break;
    default:
        QFAIL("unknown answer");
    }
    QCOMPARE(visibleWindows(), QStringList{"fmEnd"});
    QCOMPARE(pages->title().text(), pages->fmEnd()->windowTitle());
    QVERIFY(!pages->isTerminated());
}

void TestWizard::finishWindow_data()
{
    QTest::addColumn<Dismiss>("how");
    QTest::newRow("OK") << Dismiss::OkButton;
    QTest::newRow("close box") << Dismiss::CloseRequest;
    QTest::newRow("Enter presses OK") << Dismiss::Enter;
}

// The three ways of closing the last window must each request the end of the program. Esc is tried
// first and must not do so.
void TestWizard::finishWindow()
{
    QFETCH(Dismiss, how);
    TfmEnd* finish = pages->fmEnd();
    // Counts the signal, since isTerminated alone would stay true if the request were sent twice.
    // The spy has to exist before the window is dismissed.
    QSignalSpy terminate(pages.get(), &PageRegistry::terminateRequested);
    BREVIX_CHECKED(showPage(finish));
    QTest::keyClick(finish, Qt::Key_Escape);
    QVERIFY(!pages->isTerminated());
    dismiss(finish, finish->Button1, how);
    QVERIFY(pages->isTerminated());
    QCOMPARE(terminate.count(), 1);
}

// The Q_OBJECT class is defined in a source file and not in a header, so the generated meta-object
// code has to be included after it, as the last line does.
BREVIX_TEST_MAIN(TestWizard)
#include "tst_wizard.moc"
