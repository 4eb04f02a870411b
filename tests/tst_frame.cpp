// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "pages/UEnd.h"
#include "pages/UExit.h"
#include "pages/UFreeSpace.h"
#include "pages/UInstall1.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UOnExit.h"
#include "pages/UReboot.h"
#include "pages/Uprepear1.h"
#include "widgets/TPage.h"
#include "widgets/TWindowFrame.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <optional>

namespace {

// grab() paints the page and its children into a pixmap, so windows lying over it do not show.
// RGB32 carries no alpha, which lets a pixel compare equal to a plain opaque colour.
QImage shot(TPage* page)
{
    return page->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Coordinates are those of the image. The tests use them as page coordinates, which holds at a
// device pixel ratio of 1.
QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The modal windows a page asks for.
enum class Modal { AbortQuestion, DiskSpaceDialog };

} // namespace

// The data columns store these types in QVariant. The macro has to stand outside any namespace,
// which is why it comes after the unnamed one.
Q_DECLARE_METATYPE(Modal)
Q_DECLARE_METATYPE(std::optional<Answer>)

class TestFrame final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void edge();
    void captionGradient_data();
    void captionGradient();
    void pageUnderAQuestionShowsInactive();
    void captionCutWithAnEllipsis();
    void iconOnlyWithASystemMenu_data();
    void iconOnlyWithASystemMenu();
    void releaseOutsideDoesNothing_data();
    void releaseOutsideDoesNothing();
    void closeBoxRunsThePageClose_data();
    void closeBoxRunsThePageClose();
    void minimizeBox();
    void systemMenu();
    void dialogSystemMenu_data();
    void dialogSystemMenu();
    void altSpaceOpensTheSystemMenu();
    void iconAndRightClickOpenTheSystemMenu();
    void keyboardMove();
    void captionDragMovesTheWindow();
    void captionPressWithoutADragMovesNothing_data();
    void captionPressWithoutADragMovesNothing();
    void doubleClickDoesNothing();
    void modalWindowsAreTransient_data();
    void modalWindowsAreTransient();
    void fillingTheScreenIsRefused_data();
    void fillingTheScreenIsRefused();
    void captionButtonsAreAccessible();

private:
    // Made in init() and destroyed in cleanup(), so tests share no page state.
    std::unique_ptr<PageRegistry> pages;
};

// Runs before each test function and again before each data row. The timers are stopped so that no
// page moves on by itself while a test looks at it.
void TestFrame::init()
{
    pages = std::make_unique<PageRegistry>();
    stopTimers(*pages);
}

void TestFrame::cleanup()
{
    // The pages go first, so a window found by the check is one that outlived its page set.
    pages.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

void TestFrame::edge()
{
    Page* page = pages->fmInstall2();
    BREVIX_CHECKED(showPage(page));
    const QImage image = shot(page);
    // The last column and the last row, since pixels count from 0: an image 500 wide has r = 499.
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    // Written out as numbers and not read from a palette, so the expected picture does not follow
    // the system colours.
    const QColor face(212, 208, 200);
    const QColor white(Qt::white);
    const QColor grey(128, 128, 128);
    const QColor dark(64, 64, 64);
    // Outer line, then inner line, then a line of face, on each side.
    QCOMPARE(pixel(image, 100, 0), face);
    QCOMPARE(pixel(image, 0, 100), face);
    // Samples at 100 along a side keep clear of the corners, where the lines of two sides meet.
    // The top reads face, white, face in rows 0 to 2; the bottom reads dark, grey, face in rows b
    // to b - 2.
    QCOMPARE(pixel(image, 100, 1), white);
    QCOMPARE(pixel(image, 1, 100), white);
    QCOMPARE(pixel(image, 100, 2), face);
    QCOMPARE(pixel(image, 2, 100), face);
    QCOMPARE(pixel(image, 100, b), dark);
    QCOMPARE(pixel(image, r, 100), dark);
    QCOMPARE(pixel(image, 100, b - 1), grey);
    QCOMPARE(pixel(image, r - 1, 100), grey);
    QCOMPARE(pixel(image, 100, b - 2), face);
    QCOMPARE(pixel(image, r - 2, 100), face);
    // The line between the caption bar and the client area.
    QCOMPARE(pixel(image, 100, 21), face);
}

void TestFrame::captionGradient_data()
{
    QTest::addColumn<QString>("form");
    // One page without a system menu, one with a full one and one with a dialog frame.
    for (const char* form : {"fmPrepear1", "fmInstall2", "fmEnd"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

void TestFrame::captionGradient()
{
    QFETCH(QString, form);
    Page* page = pages->page(form);
    BREVIX_CHECKED(showPage(page));
    // The active colours depend on the window being active, so a failure to activate is reported
    // here and not as a wrong colour.
    QVERIFY(page->isActiveWindow());
    const QImage image = shot(page);
    const QRect bar = page->frame()->captionRect();
    // Both ends of the bar, top and bottom rows, clear of icon and boxes.
    for (int y : {bar.top(), bar.bottom()}) {
        // Exact colours are checked at the ends alone, where the gradient has its pure start and
        // end values.
        QCOMPARE(pixel(image, bar.left(), y), ActiveCaptionLeft);
        QCOMPARE(pixel(image, bar.right(), y), ActiveCaptionRight);
    }
}

void TestFrame::pageUnderAQuestionShowsInactive()
{
    TfmInstall2* customer = pages->fmInstall2();
    BREVIX_CHECKED(showPage(customer));
    // Taken before the question opens; the callback and the checks after it use the same rows.
    const QRect bar = customer->frame()->captionRect();
    QImage under;
    QImage question;
    // Set up before the click, because btnCancel->click() does not return until the question is
    // answered. Both pictures are taken inside that call, while the question is up.
    const ModalAnswer answering = answerModal(pages->fmOnExit(), [&] {
        under = shot(customer);
        question = shot(pages->fmOnExit());
        QTest::mouseClick(pages->fmOnExit()->Button1, Qt::LeftButton);
    });
    customer->btnCancel->click();
    for (int y : {bar.top(), bar.bottom()}) {
        QCOMPARE(pixel(under, bar.left(), y), InactiveCaptionLeft);
        QCOMPARE(pixel(under, bar.right(), y), InactiveCaptionRight);
        // Column 3 is the first after the three edge lines, so it is the left end of the
        // question's own bar.
        QCOMPARE(pixel(question, 3, y), ActiveCaptionLeft);
    }
    // The caption itself is drawn in the inactive text colour.
    bool inactiveText = false;
    // Starting 20 columns in skips the icon, which takes up 2 + 16. One pixel in exactly the text
    // colour is enough, since smoothed edges of letters give mixed colours.
    for (int x = bar.left() + 20; x < bar.left() + 120 && !inactiveText; ++x) {
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            inactiveText = inactiveText || pixel(under, x, y) == InactiveCaptionText;
    }
    QVERIFY2(inactiveText, "no caption in the inactive text colour");
    // Back on top, the page shows active again.
    QTRY_VERIFY(customer->isActiveWindow());
    // Grabs a new picture at each try, as activation reaches the frame through events.
    QTRY_COMPARE(pixel(shot(customer), bar.left(), bar.top()), ActiveCaptionLeft);
}

void TestFrame::captionCutWithAnEllipsis()
{
    // A plain widget will do here, since the frame is tested without a page around it.
    QWidget window;
    window.resize(200, 60);
    window.setWindowTitle(QStringLiteral("Очень длинный заголовок окна, который не помещается в строку"));
    auto* frame = new TWindowFrame(&window, TCaptionButtons::CloseMinimize);
    frame->fitWindow();
    const QString shown = frame->shownCaption();
    QVERIFY2(shown.endsWith(QLatin1String("...")), qPrintable(shown));
    // Without its three dots the shown text must be the beginning of the title, so nothing is cut
    // from the front or the middle.
    QVERIFY(window.windowTitle().startsWith(shown.chopped(3)));
    // The caption ends before the first caption box.
    const QFontMetrics metrics(window.font());
    const int textLeft = 3 + 2 + 16 + 3; // edge, margin, icon, gap
    // With textLeft at 24 and a text 100 wide, the left side is 125, so the minimise box may start
    // at 127 or further right.
    QVERIFY(textLeft + metrics.horizontalAdvance(shown) + 1 <= frame->minimizeButton()->x() - 2);

    window.setWindowTitle(QStringLiteral("Кратко"));
    // A new title is taken up without a further call, and one that fits is shown whole.
    QCOMPARE(frame->shownCaption(), QStringLiteral("Кратко"));
}

void TestFrame::iconOnlyWithASystemMenu_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("icon");
    QTest::newRow("fmPrepear1") << "fmPrepear1" << false;
    QTest::newRow("fmReboot") << "fmReboot" << false;
    QTest::newRow("fmOnExit") << "fmOnExit" << true;
    QTest::newRow("fmInstall1") << "fmInstall1" << true;
    // Dialog frames have a system menu and no icon.
    QTest::newRow("fmFreeSpace") << "fmFreeSpace" << false;
    QTest::newRow("fmEnd") << "fmEnd" << false;
}

void TestFrame::iconOnlyWithASystemMenu()
{
    QFETCH(QString, form);
    QFETCH(bool, icon);
    Page* page = pages->page(form);
    BREVIX_CHECKED(showPage(page));
    const QImage image = shot(page);
    const QRect bar = page->frame()->captionRect();
    // The icon's own 16-pixel drawing.
    const QImage small = QApplication::windowIcon()
                             .pixmap(QSize(16, 16), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    // QIcon may return a smaller pixmap than was asked for, which would put the loops below out of
    // range.
    QCOMPARE(small.size(), QSize(16, 16));
    int opaque = 0;
    int same = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // A pixel that is not fully opaque mixes with the gradient behind it, so its colour on
            // the page is not known beforehand.
            if (qAlpha(small.pixel(x, y)) < 255)
                continue;
            ++opaque;
            // The icon is expected 2 to the right of and 1 below the bar's corner: its pixel (0,
            // 0) is compared with (bar.left() + 2, bar.top() + 1). The comparison adds 1 or 0.
            same += pixel(image, bar.left() + 2 + x, bar.top() + 1 + y) == small.pixelColor(x, y);
        }
    }
    // Keeps the result from resting on a handful of pixels, which plain caption colour might match
    // by chance.
    QVERIFY(opaque > 100);
    // With an icon each opaque pixel has to match; without one a single difference is enough.
    QCOMPARE(same == opaque, icon);
}

void TestFrame::releaseOutsideDoesNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box");
    QTest::newRow("fmInstall2 close") << "fmInstall2" << "captionClose";
    QTest::newRow("fmInstall2 minimise") << "fmInstall2" << "captionMinimize";
    QTest::newRow("fmEnd close") << "fmEnd" << "captionClose";
    // clang-format on
}

void TestFrame::releaseOutsideDoesNothing()
{
    QFETCH(QString, form);
    QFETCH(QString, box);
    Page* page = pages->page(form);
    BREVIX_CHECKED(showPage(page));
    // Looked up by object name, so that one test body serves both kinds of box.
    auto* button = page->frame()->findChild<TCaptionButton*>(box);
    QVERIFY(button);
    QSignalSpy terminated(pages.get(), &PageRegistry::terminateRequested);
    // Kept for two comparisons: the held box must differ from it, and the released box must be the
    // same again.
    const QImage before = button->grab().toImage();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(8, 7));
    QVERIFY(button->isDown());
    // Held, the box looks pressed.
    QVERIFY(button->grab().toImage() != before);
    // Ten pixels left of the box, so the release falls outside, where a Qt button does not count
    // it as a click.
    QTest::mouseMove(button, QPoint(-10, 7));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-10, 7));
    QVERIFY(!button->isDown());
    // A fixed wait, because there is nothing to wait for: an action that wrongly came late would
    // show up within it.
    QTest::qWait(50);
    QCOMPARE(visibleWindows(), QStringList{form});
    QVERIFY(!page->isMinimized());
    QCOMPARE(terminated.count(), 0);
    QCOMPARE(button->grab().toImage(), before);
}

void TestFrame::closeBoxRunsThePageClose_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<std::optional<Answer>>("answer"); // of the abort question, if it comes
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("terminates");
    QTest::newRow("customer, No") << "fmInstall2" << std::optional(Answer::No) << QStringList{"fmInstall2"} << false;
    // Yes leads to fmExit and does not yet end the program; the fmExit row covers the close that
    // does.
    QTest::newRow("customer, Yes") << "fmInstall2" << std::optional(Answer::Yes) << QStringList{"fmExit"} << false;
    QTest::newRow("destination, No") << "fmInstall4" << std::optional(Answer::No) << QStringList{"fmInstall4"} << false;
    QTest::newRow("start, No") << "fmInstall1" << std::optional(Answer::No) << QStringList{"fmInstall1"} << false;
    // An empty answer means that no question is expected, so no answer is prepared.
    QTest::newRow("abort message") << "fmExit" << std::optional<Answer>() << QStringList{} << true;
    QTest::newRow("finish") << "fmEnd" << std::optional<Answer>() << QStringList{} << true;
    // clang-format on
}

void TestFrame::closeBoxRunsThePageClose()
{
    QFETCH(QString, form);
    QFETCH(std::optional<Answer>, answer);
    QFETCH(QStringList, after);
    QFETCH(bool, terminates);
    Page* page = pages->page(form);
    BREVIX_CHECKED(showPage(page));
    QSignalSpy terminated(pages.get(), &PageRegistry::terminateRequested);
    bool asked = false;
    // Declared outside the if, so that it is still alive when the click below opens the question.
    std::optional<ModalAnswer> answering;
    if (answer) {
        TfmOnExit* question = pages->fmOnExit();
        answering.emplace(answerModal(question, [&asked, question, how = *answer] {
            asked = true;
            answerQuestion(question, how);
        }));
    }
    QTest::mouseClick(page->frame()->closeButton(), Qt::LeftButton);
    // Fails when an expected question did not come up, even if the visible windows happen to be
    // right, as in the rows answered No.
    QCOMPARE(asked, answer.has_value());
    QCOMPARE(visibleWindows(), after);
    // An exact count, so a close that asks for termination twice fails as well.
    QCOMPARE(terminated.count(), terminates ? 1 : 0);
}

void TestFrame::minimizeBox()
{
    Page* page = pages->fmInstall2();
    BREVIX_CHECKED(showPage(page));
    QTest::mouseClick(page->frame()->minimizeButton(), Qt::LeftButton);
    // The window system minimises and restores in its own time, hence the retries here and after
    // showNormal().
    QTRY_VERIFY(page->isMinimized());
    page->showNormal();
    QTRY_VERIFY(!page->isMinimized());
    QCOMPARE(visibleWindows(), QStringList{"fmInstall2"});
}

void TestFrame::systemMenu()
{
    struct Item {
        const char* text;
        bool enabled;
    };
    // The full menu in order. An empty text stands for the separator, whose enabled flag is not
    // compared.
    const QList<Item> withMinimize = {{"Восстановить", false},  {"Переместить", true}, {"Размер", false},
                                      {"Свернуть", true},       {"Развернуть", false}, {"", false},
                                      {"Закрыть\tAlt+F4", true}};
    for (TPage* page : {pages->page(QStringLiteral("fmInstall3")), pages->page(QStringLiteral("fmOnExit"))}) {
        QMenu* menu = page->frame()->systemMenu();
        QVERIFY(menu);
        QList<Item> want = withMinimize;
        // Index 3 is the minimise entry. A frame without a minimise box has no such entry, which
        // leaves six of the seven items.
        if (!page->frame()->minimizeButton())
            want.removeAt(3);
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), want.size());
        for (int i = 0; i < items.size(); ++i) {
            // The ampersand that marks the access key is taken out, so the letter chosen for it
            // can change without failing the test.
            QCOMPARE(items.at(i)->text().remove(QLatin1Char('&')), QString::fromUtf8(want.at(i).text));
            QCOMPARE(items.at(i)->isSeparator(), !*want.at(i).text);
            if (!items.at(i)->isSeparator())
                QCOMPARE(items.at(i)->isEnabled(), want.at(i).enabled);
        }
        // Close is the default item, drawn in bold.
        QCOMPARE(menu->defaultAction(), items.last());
    }
}

void TestFrame::dialogSystemMenu_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("finish window") << "fmEnd";
    QTest::newRow("disk-space dialog") << "fmFreeSpace";
}

void TestFrame::dialogSystemMenu()
{
    QFETCH(QString, form);
    Page* page = pages->page(form);
    QVERIFY2(page, qPrintable(form));
    QMenu* menu = page->frame()->systemMenu();
    QVERIFY(menu);
    QStringList texts;
    for (QAction* item : menu->actions()) {
        // Unlike the full menu, which keeps disabled entries in view, the dialog menu lists what
        // can be used and nothing else.
        QVERIFY(item->isEnabled());
        texts << item->text().remove(QLatin1Char('&'));
    }
    // Compares the whole list, so an extra entry, a separator or another order fails too.
    QCOMPARE(texts, QStringList({"Переместить", "Закрыть\tAlt+F4"}));
    QCOMPARE(menu->defaultAction(), menu->actions().last());
}

void TestFrame::altSpaceOpensTheSystemMenu()
{
    Page* page = pages->fmInstall2();
    BREVIX_CHECKED(showPage(page));
    QMenu* menu = page->frame()->systemMenu();
    QTest::keyClick(page, Qt::Key_Space, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    // Below the icon, at the client area's corner.
    QCOMPARE(menu->pos(), page->mapToGlobal(QPoint(3, 22)));
    menu->hide();

    // Without a system menu, Alt+Space does nothing.
    Page* main = pages->fmPrepear1();
    // fmInstall2 stays open, which is why both pages are expected in the list at the end.
    BREVIX_CHECKED(showPage(main));
    QVERIFY(!main->frame()->systemMenu());
    QTest::keyClick(main, Qt::Key_Space, Qt::AltModifier);
    QCOMPARE(visibleWindows(), QStringList({"fmInstall2", "fmPrepear1"}));
}

void TestFrame::iconAndRightClickOpenTheSystemMenu()
{
    Page* page = pages->fmInstall2();
    BREVIX_CHECKED(showPage(page));
    QMenu* menu = page->frame()->systemMenu();
    // A press alone has to open the menu. The point lies on the icon, which covers columns 5 to 20
    // of the page.
    QTest::mousePress(page->frame(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), page->mapToGlobal(QPoint(3, 22)));
    menu->hide();
    QTest::mouseClick(page->frame(), Qt::RightButton, {}, QPoint(200, 12));
    QTRY_VERIFY(menu->isVisible());
    // A right click opens the menu at the pointer, unlike the icon, which opens it at the client
    // area's corner.
    QCOMPARE(menu->pos(), page->mapToGlobal(QPoint(200, 12)));
    menu->hide();
    // Neither on the main window, which has no system menu.
    Page* main = pages->fmPrepear1();
    BREVIX_CHECKED(showPage(main));
    QTest::mouseClick(main->frame(), Qt::RightButton, {}, QPoint(10, 10));
    // The same point as on the icon above, but this page draws none and the press must not bring
    // up a menu.
    QTest::mouseClick(main->frame(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::qWait(20);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestFrame::keyboardMove()
{
    Page* page = pages->fmInstall2();
    BREVIX_CHECKED(showPage(page));
    const QPoint start = page->pos();
    // Entry 1 is the move command, as listed in systemMenu().
    QAction* move = page->frame()->systemMenu()->actions().at(1);
    move->trigger();
    // While the move is on, the keys are handled by the frame, so they are sent there and not to
    // the page.
    QTest::keyClick(page->frame(), Qt::Key_Right);
    QTest::keyClick(page->frame(), Qt::Key_Down);
    QTest::keyClick(page->frame(), Qt::Key_Return);
    // One arrow key moves the window by 8 pixels, so right and down together give (8, 8).
    QCOMPARE(page->pos(), start + QPoint(8, 8));
    move->trigger();
    QTest::keyClick(page->frame(), Qt::Key_Left);
    QTest::keyClick(page->frame(), Qt::Key_Escape);
    // Escape takes back the step to the left and returns to where this move began, not to the
    // place before the first move.
    QCOMPARE(page->pos(), start + QPoint(8, 8));
    // The keys reach the page's controls again.
    QVERIFY(page->focusWidget() != page->frame());
}

void TestFrame::captionDragMovesTheWindow()
{
    Page* page = pages->fmInstall2();
    BREVIX_CHECKED(showPage(page));
    const QPoint start = page->pos();
    TWindowFrame* frame = page->frame();
    // From (100, 10) to (130, 30) the pointer travels (30, 20), well beyond Qt's usual drag
    // distance, and the window must follow by the same amount.
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseMove(frame, QPoint(130, 30));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(130, 30));
    QTRY_COMPARE(page->pos(), start + QPoint(30, 20));
    // The place holds when the page is shown again.
    page->Hide();
    page->Show();
    QCOMPARE(page->pos(), start + QPoint(30, 20));
}

void TestFrame::captionPressWithoutADragMovesNothing_data()
{
    QTest::addColumn<QPoint>("moved"); // with the button held, before the release
    // The platform sets this distance, so the rows are worked out from it and not written as fixed
    // numbers.
    const int distance = QApplication::startDragDistance();
    QTest::newRow("tap") << QPoint(0, 0);
    QTest::newRow("short of the drag distance across") << QPoint(distance - 1, 0);
    QTest::newRow("short of the drag distance down") << QPoint(0, distance - 1);
    // Each row stays one short of the distance, counted as across plus down. For a distance of 10
    // the rows move (9, 0), (0, 9) and (5, 4), the last being 9 in sum.
    QTest::newRow("short of it in both") << QPoint(distance / 2, distance / 2 - 1);
}

void TestFrame::captionPressWithoutADragMovesNothing()
{
    QFETCH(QPoint, moved);
    Page* page = pages->fmInstall2();
    BREVIX_CHECKED(showPage(page));
    const QPoint start = page->pos();
    TWindowFrame* frame = page->frame();
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(100, 10));
    // The tap row sends no move event at all, so the press and the release meet at one point.
    if (!moved.isNull())
        QTest::mouseMove(frame, QPoint(100, 10) + moved);
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(100, 10) + moved);
    QCOMPARE(page->pos(), start);
    // After the release the pointer moves the window no more.
    QMouseEvent after(QEvent::MouseMove, QPointF(160, 60), frame->mapToGlobal(QPointF(160, 60)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    // Sent straight to the frame with no button held. If the frame still remembered the press, the
    // window would follow to (160, 60).
    QApplication::sendEvent(frame, &after);
    QCOMPARE(page->pos(), start);
}

void TestFrame::doubleClickDoesNothing()
{
    Page* page = pages->fmInstall2();
    BREVIX_CHECKED(showPage(page));
    const QRect before = page->geometry();
    QTest::mouseDClick(page->frame(), Qt::LeftButton, {}, QPoint(100, 10));
    QTest::qWait(50);
    QCOMPARE(page->geometry(), before);
    // Rules out maximising and minimising alike; the geometry alone might not show a minimised
    // window.
    QCOMPARE(page->windowState(), Qt::WindowNoState);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall2"});
}

void TestFrame::modalWindowsAreTransient_data()
{
    // clang-format off
    QTest::addColumn<QString>("asker");
    QTest::addColumn<Modal>("modal");
    QTest::newRow("abort question") << "fmInstall4" << Modal::AbortQuestion;
    QTest::newRow("disk-space dialog") << "fmInstall4" << Modal::DiskSpaceDialog;
    QTest::newRow("abort question over the start page") << "fmInstall1" << Modal::AbortQuestion;
    // clang-format on
}

void TestFrame::modalWindowsAreTransient()
{
    QFETCH(QString, asker);
    QFETCH(Modal, modal);
    Page* page = pages->page(asker);
    QVERIFY(page);
    BREVIX_CHECKED(showPage(page));
    // Set from the enum in the first switch; the second switch then opens the window in the way
    // that belongs to it.
    Page* dialog = nullptr;
    switch (modal) {
    case Modal::AbortQuestion:
        dialog = pages->fmOnExit();
        break;
    case Modal::DiskSpaceDialog:
        // Only the destination page asks for it.
        QCOMPARE(page, pages->fmInstall4());
        dialog = pages->fmFreeSpace();
        break;
    }
    QVERIFY(dialog);
    QWindow* owner = nullptr;
    QPoint at;
    // Owner and position are read while the window is up, and the close request then lets the
    // opening call below return.
    const ModalAnswer answering = answerModal(dialog, [&] {
        owner = dialog->windowHandle()->transientParent();
        at = dialog->pos();
        requestClose(dialog);
    });
    switch (modal) {
    case Modal::AbortQuestion:
        // Does not return until the callback has closed the question. The answer does not matter
        // here, so the result is dropped.
        ConfirmAbort(page);
        break;
    case Modal::DiskSpaceDialog:
        pages->fmInstall4()->btnNextClick();
        QCOMPARE(at, QPoint(308, 214));
        break;
    }
    // owner is null until the callback has run, so a modal window that did not come up fails here
    // too.
    QCOMPARE(owner, page->windowHandle());
}

void TestFrame::fillingTheScreenIsRefused_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("full screen") << Qt::WindowFullScreen;
    QTest::newRow("maximised") << Qt::WindowMaximized;
}

void TestFrame::fillingTheScreenIsRefused()
{
    QFETCH(Qt::WindowState, state);
    Page* page = pages->page(QStringLiteral("fmInstall3"));
    BREVIX_CHECKED(showPage(page));
    const QRect before = page->geometry();
    // Set on the QWindow, the way a request from the window system arrives, and not through the
    // page's own methods.
    page->windowHandle()->setWindowState(state);
    // The state may change for a moment before the page takes it back, so both checks retry until
    // state and geometry are as before.
    QTRY_COMPARE(page->windowState(), Qt::WindowNoState);
    QTRY_COMPARE(page->geometry(), before);
}

void TestFrame::captionButtonsAreAccessible()
{
    Page* page = pages->page(QStringLiteral("fmInstall5"));
    BREVIX_CHECKED(showPage(page));
    // The names are what a screen reader speaks. The maximise box is in the list too, though the
    // system menu shows that command disabled.
    const QList<QPair<TCaptionButton*, QString>> boxes = {{page->frame()->closeButton(), "Закрыть"},
                                                          {page->frame()->minimizeButton(), "Свернуть"},
                                                          {page->frame()->maximizeButton(), "Развернуть"}};
    for (const auto& [box, name] : boxes) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // Compared with the button itself, so a disabled box has to be announced as disabled.
        QCOMPARE(iface->state().disabled, !box->isEnabled());
    }
    // Tab goes round the page's controls only.
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
        QVERIFY(!(w->focusPolicy() & Qt::TabFocus) || page->client()->isAncestorOf(w));
}

BREVIX_TEST_MAIN(TestFrame)
#include "tst_frame.moc"
