// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"
#include "tests/wizard/WizardDriver.h"

#include "app/PageRegistry.h"
#include "pages/UExit.h"
#include "pages/UInstallation.h"
#include "pages/UOnExit.h"
#include "pages/UReboot.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TProgressBar.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {

// Walks the progress page through its two passes of 100 ticks and checks the bar, the counters,
// the label and the windows on the way. init() gives each test a new page set with stopped timers,
// and most tests then call showAndTick(), which calls the tick handler directly so that the count
// is exact. The pause tests interrupt this with the exit question, asked in one of the ways listed
// in Ask, and compare the counters before and after the answer. Only the last test leaves the
// ticking to the real timer. cleanup() then requires that no window outlives the page set.
enum class Ask { CancelButton, Enter, CloseBox };

// Renders the widget afresh, so the result tells what it would paint now, not whether a repaint
// reached the screen; everyTickIsDrawn() reads the screen for that. The fixed format lets two
// results be compared directly.
QImage shown(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(Ask)

class TestProgress final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void atCreation();
    void showStartsTheTimer();
    void timeline_data();
    void timeline();
    void barFill_data();
    void barFill();
    void everyTickIsDrawn_data();
    void everyTickIsDrawn();
    void labelCoversStatusLine();
    void pause_data();
    void pause();
    void realTimerRunsBothPasses();

private:
    // Shows the window as the component page does, then runs `ticks` ticks.
    void showAndTick(int ticks);

    std::unique_ptr<PageRegistry> pages;
    // Borrowed from the page set, so it must be looked up again whenever pages is replaced.
    TfmInstall* progress = nullptr;
};

// Also called from inside atCreation() to swap the page set. The assignment builds the new
// registry before it destroys the old one, so for a moment both exist.
void TestProgress::init()
{
    pages = std::make_unique<PageRegistry>();
    stopTimers(*pages);
    progress = pages->fmInstall();
}

void TestProgress::cleanup()
{
    QVERIFY2(!QApplication::activeModalWidget(), "a modal page is still up");
    progress = nullptr;
    pages.reset();
    // Checked only after the reset, because the windows of a living page set would be counted too.
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

void TestProgress::showAndTick(int ticks)
{
    progress->Show();
    {
        // The wait runs the event loop: a tick of the real timer there, on a
        // loaded machine, would put every count after it off by one.
        const QSignalBlocker realTimerHeld(progress->Timer1);
        QVERIFY(QTest::qWaitForWindowActive(progress));
    }
    // The handler runs as the timer would run it; no event is processed in
    // between, so the real timer adds no tick of its own.
    for (int i = 0; i < ticks; ++i)
        progress->Timer1Timer();
}

void TestProgress::atCreation()
{
    QVERIFY(!progress->Timer1->isActive());
    QCOMPARE(progress->Timer1->interval(), 100);
    QCOMPARE(progress->Timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(progress->ProgressTicks, 0);
    QCOMPARE(progress->ProgressPasses, 0);
    // The page is still hidden here, so isVisible() would be false for any child. isVisibleTo()
    // tells whether the label would appear once the page is shown.
    QVERIFY(!progress->Label1->isVisibleTo(progress));
    QCOMPARE(progress->ProgressBar1->minimum(), 0);
    QCOMPARE(progress->ProgressBar1->maximum(), 100);
    QCOMPARE(progress->ProgressBar1->value(), 0);
    QVERIFY(!progress->ProgressBar1->isTextVisible());

    // The counters belong to one page set: a new set starts afresh.
    BREVIX_CHECKED(showAndTick(42));
    // The first set now has ProgressTicks at 42, so zeros read after init() cannot be left over
    // from a page that never ticked.
    progress->Timer1->stop();
    progress->Hide();
    init();
    QCOMPARE(progress->ProgressTicks, 0);
    QCOMPARE(progress->ProgressPasses, 0);
}

void TestProgress::showStartsTheTimer()
{
    BREVIX_CHECKED(showAndTick(0));
    QVERIFY(progress->Timer1->isActive());
    QCOMPARE(pages->title().text(), progress->windowTitle());
    QCOMPARE(QApplication::focusWidget(), progress->Button1);
    QCOMPARE(progress->ProgressBar1->value(), 0);
}

// With n ticks run, passes is n / 100, passTicks is n % 100 and the bar shows (n - 1) % 100 + 1.
// So 150 gives 1, 50 and 50, while 200 gives 2, 0 and 100. The rows lie on both sides of each pass
// end, where the counter wraps but the bar stays full.
void TestProgress::timeline_data()
{
    // clang-format off
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("label");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("passTicks");
    QTest::addColumn<QStringList>("windows");

    const QStringList running{"fmInstall"};
    QTest::newRow("tick 1 shows 1") << 1 << 1 << false << 0 << 1 << running;
    QTest::newRow("tick 99 shows 99, no label yet") << 99 << 99 << false << 0 << 99 << running;
    QTest::newRow("tick 100 shows the label and keeps 100") << 100 << 100 << true << 1 << 0 << running;
    QTest::newRow("tick 101 shows 1") << 101 << 1 << true << 1 << 1 << running;
    QTest::newRow("tick 150: the label stays") << 150 << 50 << true << 1 << 50 << running;
    QTest::newRow("tick 199 shows 99") << 199 << 99 << true << 1 << 99 << running;
    QTest::newRow("tick 200 opens the restart question") << 200 << 100 << true << 2 << 0 << QStringList{"fmReboot"};
    // clang-format on
}

void TestProgress::timeline()
{
    QFETCH(int, ticks);
    QFETCH(int, bar);
    QFETCH(bool, label);
    QFETCH(int, passes);
    QFETCH(int, passTicks);
    QFETCH(QStringList, windows);

    // Attached before the page is shown, so a change of the bar made by showing it would upset the
    // count below.
    QSignalSpy positions(progress->ProgressBar1, &QProgressBar::valueChanged);
    BREVIX_CHECKED(showAndTick(ticks));
    QCOMPARE(progress->ProgressBar1->value(), bar);
    QCOMPARE(progress->Label1->isVisibleTo(progress), label);
    QCOMPARE(progress->ProgressPasses, passes);
    QCOMPARE(progress->ProgressTicks, passTicks);
    QCOMPARE(visibleWindows(), windows);
    // The tick that completes the second pass must stop the timer, or ticks would go on behind the
    // restart question.
    QCOMPARE(progress->Timer1->isActive(), passes < 2);

    // Every tick moves the bar by one, and it never goes back to 0.
    QCOMPARE(positions.count(), ticks);
    // Signal 99 carries 100 and signal 100 carries 1, so the bar goes straight from full to 1. A
    // reset to 0 in between would emit one signal more and fail the count above.
    for (int i = 0; i < positions.count(); ++i)
        QCOMPARE(positions.at(i).at(0).toInt(), i % 100 + 1);
    if (passes == 2)
        QCOMPARE(pages->title().text(), pages->fmReboot()->windowTitle());
}

void TestProgress::barFill_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("empty") << 0;
    QTest::newRow("first tick") << 1;
    QTest::newRow("a third") << 33;
    QTest::newRow("half") << 50;
    QTest::newRow("full") << 100;
}

void TestProgress::barFill()
{
    QFETCH(int, position);
    TProgressBar* bar = progress->ProgressBar1;
    bar->setValue(position);
    const QImage image = shown(bar);
    const QPalette& palette = bar->palette();
    const QRect area = bar->fillArea();
    // Multiplying first keeps the fraction: an area 250 wide at position 33 gives 8250 / 100 = 82
    // pixels, rounded down. Dividing first would give 0 for every position below 100.
    const int filled = area.width() * position / 100;
    // In an area narrower than 100 pixels the first tick would round to nothing, and the check of
    // the highlight block would have no pixels to look at.
    QVERIFY(position == 0 || filled > 0);

    // A sunken frame: dark above and left, light below and right.
    QCOMPARE(image.pixelColor(bar->width() / 2, 0), palette.color(QPalette::Dark));
    QCOMPARE(image.pixelColor(0, bar->height() / 2), palette.color(QPalette::Dark));
    QCOMPARE(image.pixelColor(bar->width() / 2, bar->height() - 1), palette.color(QPalette::Light));
    QCOMPARE(image.pixelColor(bar->width() - 1, bar->height() / 2), palette.color(QPalette::Light));

    // One continuous block of the highlight colour from the left, face after it.
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor face = palette.color(QPalette::Window);
    QCOMPARE(highlight, QColor(10, 36, 106));
    QVERIFY(allPixelsAre(image, highlight, QRect(area.left(), area.top(), filled, area.height())));
    QVERIFY(allPixelsAre(image, face,
                         QRect(area.left() + filled, area.top(), area.width() - filled, area.height())));
    // The row just inside the frame keeps the face colour at every position, so the block never
    // touches the frame.
    QVERIFY(allPixelsAre(image, face, QRect(1, 1, bar->width() - 2, 1)));
}

void TestProgress::everyTickIsDrawn_data()
{
    QTest::addColumn<int>("ticksBefore");
    QTest::newRow("first pass") << 0;
    QTest::newRow("second pass") << 100;
}

// Starting after 100 ticks makes the first step shrink the bar from full to 1, where the old block
// has to be erased. Starting from 0 covers only growth.
void TestProgress::everyTickIsDrawn()
{
    QFETCH(int, ticksBefore);

    BREVIX_CHECKED(showAndTick(ticksBefore));
    TProgressBar* bar = progress->ProgressBar1;
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    const QRect area = bar->fillArea();
    // Each paint runs the event loop, where the real timer must add nothing.
    const QSignalBlocker realTimerHeld(progress->Timer1);
    for (int position = 1; position <= 3; ++position) {
        progress->Timer1Timer();
        QCOMPARE(bar->value(), position);
        // What the window shows once the paint the tick asked for is done,
        // not a fresh rendering of the bar.
        QCoreApplication::processEvents();
        // The grab takes coordinates relative to the page window, while fillArea() is relative to
        // the bar.
        const QPoint origin = bar->mapTo(progress, area.topLeft());
        const QImage onScreen =
            progress->screen()
                ->grabWindow(progress->winId(), origin.x(), origin.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.size(), area.size());
        int drawn = 0;
        // Counts the unbroken run of highlight pixels from the left along the middle row. For an
        // area 300 wide the three ticks must give 3, 6 and 9, so a paint that lags by one tick is
        // noticed.
        while (drawn < onScreen.width() && onScreen.pixelColor(drawn, area.height() / 2) == highlight)
            ++drawn;
        QCOMPARE(drawn, area.width() * position / 100);
    }
}

void TestProgress::labelCoversStatusLine()
{
    BREVIX_CHECKED(showAndTick(100));
    TLabel* label = progress->Label1;
    QVERIFY(label->isVisible());
    QCOMPARE(label->caption(), QStringLiteral("Установка Telvaro Brevix 2000..."));
    // The picture paints its status line where the label lies, and the
    // label hides it.
    const QRect place = label->geometry();
    // The alpha channel is kept here, unlike in shown(), because it separates painted pixels from
    // empty ones. The label's rectangle is used unshifted for both the picture and the client
    // area.
    const QImage picture =
        progress->Image1->renderedPicture().toImage().copy(place).convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            painted += qAlpha(picture.pixel(x, y)) != 0;
    }
    // Without this the comparison below would also pass over an empty picture and prove nothing
    // about covering.
    QVERIFY2(painted > 0, "the picture paints nothing under the label");
    QCOMPARE(shown(progress->client()).copy(place), shown(label));
    QVERIFY(!label->isTransparent());
}

// 37 ticks lie in the first pass and 150 in the second. At 100 the two counters differ most from
// the bar: ProgressTicks is already 0 while the bar still shows 100, and the pause must keep both.
void TestProgress::pause_data()
{
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Answer>("answer");

    QTest::newRow("Cancel in the first pass, No") << Ask::CancelButton << 37 << Answer::No;
    QTest::newRow("Cancel in the second pass, No") << Ask::CancelButton << 150 << Answer::No;
    QTest::newRow("Cancel at the end of a pass, No") << Ask::CancelButton << 100 << Answer::No;
    QTest::newRow("Cancel, question closed") << Ask::CancelButton << 150 << Answer::QuestionClosed;
    QTest::newRow("Cancel, Yes") << Ask::CancelButton << 150 << Answer::Yes;
    QTest::newRow("Enter presses Cancel, No") << Ask::Enter << 37 << Answer::No;
    QTest::newRow("Enter presses Cancel, Yes") << Ask::Enter << 37 << Answer::Yes;
    QTest::newRow("close box, No: the close is refused") << Ask::CloseBox << 150 << Answer::No;
    QTest::newRow("close box, question closed") << Ask::CloseBox << 37 << Answer::QuestionClosed;
    QTest::newRow("close box, Yes") << Ask::CloseBox << 150 << Answer::Yes;
}

void TestProgress::pause()
{
    QFETCH(Ask, ask);
    QFETCH(int, ticks);
    QFETCH(Answer, answer);

    BREVIX_CHECKED(showAndTick(ticks));
    const int position = progress->ProgressBar1->value();
    const int passTicks = progress->ProgressTicks;
    const int passes = progress->ProgressPasses;

    bool stoppedWhileAsking = false;
    // The callback runs while the question is up, inside the click, key or close request below,
    // which returns only after the answer. That is the one moment when the stopped timer can be
    // observed. The cast relies on the page being fmOnExit, which the check of seen() confirms
    // afterwards.
    ModalAnswers answers([&](TPage* page) {
        stoppedWhileAsking = !progress->Timer1->isActive();
        answerQuestion(static_cast<TfmOnExit*>(page), answer);
    });
    switch (ask) {
    case Ask::CancelButton:
        QTest::mouseClick(progress->Button1, Qt::LeftButton);
        break;
    case Ask::Enter:
        QCOMPARE(QApplication::focusWidget(), progress->Button1);
        BREVIX_CHECKED(pressKey(Qt::Key_Return));
        break;
    case Ask::CloseBox:
        // The close request is accepted only when the answer is Yes; No and a closed question both
        // keep the window.
        QCOMPARE(requestClose(progress), answer == Answer::Yes);
        break;
    }
    QCOMPARE(answers.seen(), QStringList{"fmOnExit"});
    QVERIFY(stoppedWhileAsking);
    QCOMPARE(progress->ProgressBar1->value(), position);
    QCOMPARE(progress->ProgressTicks, passTicks);
    QCOMPARE(progress->ProgressPasses, passes);

    if (answer == Answer::Yes) {
        QVERIFY(!progress->Timer1->isActive());
        QCOMPARE(visibleWindows(), QStringList{"fmExit"});
        // Nothing more happens: no tick, no restart question.
        progress->Timer1->setInterval(1);
        // At an interval of 1 ms a running timer would tick many times during this wait. Setting
        // the interval does not start a stopped timer, so the counter must stay where it was.
        QTest::qWait(50);
        QCOMPARE(progress->ProgressTicks, passTicks);
        QCOMPARE(visibleWindows(), QStringList{"fmExit"});
        return;
    }

    // Going on restarts the timer with a fresh interval, from where it stood.
    QVERIFY(progress->Timer1->isActive());
    // A fresh start leaves close to the full 100 ms; half of that allows for a slow machine.
    QVERIFY(progress->Timer1->remainingTime() > 50);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall"});
    progress->Timer1Timer();
    // From 37 the bar goes to 38, and from 100 it wraps to 1, while passTicks goes from 0 to 1 in
    // that row.
    QCOMPARE(progress->ProgressBar1->value(), position % 100 + 1);
    QCOMPARE(progress->ProgressTicks, passTicks + 1);
}

void TestProgress::realTimerRunsBothPasses()
{
    BREVIX_CHECKED(showAndTick(150));
    ModalAnswers answers(
        [](TPage* page) { QTest::mouseClick(static_cast<TfmOnExit*>(page)->Button1, Qt::LeftButton); });
    QTest::mouseClick(progress->Button1, Qt::LeftButton);
    QCOMPARE(answers.seen(), QStringList{"fmOnExit"});
    QCOMPARE(progress->ProgressTicks, 50);

    // After No the real timer carries on to the restart question.
    QSignalSpy positions(progress->ProgressBar1, &QProgressBar::valueChanged);
    // Fifty ticks are left. At 100 ms each they would take 5 s, the whole default timeout of
    // QTRY_COMPARE; at 2 ms they need about a tenth of a second.
    progress->Timer1->setInterval(2);
    QTRY_COMPARE(visibleWindows(), QStringList{"fmReboot"});
    // The signals must be exactly 51 to 100: a tick lost or repeated by the pause would change the
    // count or the first value.
    QCOMPARE(positions.count(), 50);
    QCOMPARE(positions.first().at(0).toInt(), 51);
    QVERIFY(!progress->Timer1->isActive());
    QVERIFY(QTest::qWaitForWindowActive(pages->fmReboot()));
}

BREVIX_TEST_MAIN(TestProgress)
#include "tst_progress.moc"
