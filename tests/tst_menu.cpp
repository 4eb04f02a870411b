// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/WidgetSupport.h"

#include "widgets/TRxPopupMenu.h"

#include <QAction>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>

#include <memory>

namespace {

// What the menu handed to the draw handler for one item.
struct DrawCall {
    int index = -1;
    // In the canvas's own coordinates, as the handler received it, so it carries no menu frame
    // offset.
    QRect rect;
    bool selected = false;
    QFont font;
    QColor pen;
    QColor brush;
    QColor background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    // The bounds of the canvas's clip region, rounded outwards to whole pixels.
    QRect clip;
};

} // namespace

// Each test gets a fresh menu of five items from init(): commands at 0, 1 and 3, separators at 2
// and 4. The expected indices and highlights throughout rest on that layout. Most drawing tests go
// through render(), which needs no visible window, while input tests go through open().
class TestMenu final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void itemSizes_data();
    void itemSizes();
    void menuIsAsWideAsItsWidestItem();
    void minimumItemWidth();

    void canvasPreparedForEachItem();
    void handlerFindsItsRectangleFilled_data();
    void handlerFindsItsRectangleFilled();
    void nothingDrawnAfterHandler();
    void handlerClippedToItem();

    void opensAtScreenPoint_data();
    void opensAtScreenPoint();

    void keyboard_data();
    void keyboard();
    void escapeClosesWithoutCommand();
    void enterWithoutHighlightCloses();

    void hoverHighlights();
    void clickRunsCommandAfterClosing_data();
    void clickRunsCommandAfterClosing();
    void clickOnSeparatorKeepsMenuOpen();
    void pressOutsideCloses();

private:
    QImage render(int highlighted = -1);
    void open();

    std::unique_ptr<QWidget> owner;
    // Not owned here: it goes with `owner` in cleanup() and dangles until the next init().
    TRxPopupMenu* menu = nullptr;
    // Grows with each item drawn and is emptied only by init(), so a count is meaningful only
    // after a single painting.
    QList<DrawCall> calls;
    // Extra drawing a test wants done inside the handler. Left empty, the picture shows just what
    // the menu itself paints.
    std::function<void(TRxPopupMenu*, QAction*, const QRect&, bool)> draw;
};

void TestMenu::init()
{
    // Never shown: it is there to own the menu, and one test checks that closing the menu leaves
    // it hidden.
    owner = std::make_unique<QWidget>();
    owner->setObjectName(QStringLiteral("owner"));
    menu = new TRxPopupMenu(owner.get(), QStringLiteral("menu"));
    // Twenty blanks make this the widest item, which the width tests rely on. The captions that
    // are not separators are all blanks, so no glyph could disturb a comparison of pixels.
    menu->addItem(QStringLiteral("A"), QString(20, QLatin1Char(' ')));
    menu->addItem(QStringLiteral("B"), QStringLiteral(" "));
    menu->addItem(QStringLiteral("S1"), QStringLiteral("-"));
    menu->addItem(QStringLiteral("C"), QStringLiteral(" "));
    menu->addItem(QStringLiteral("S2"), QStringLiteral("-"));
    // One test object serves all the tests, so records and drawing left from the previous one have
    // to go.
    calls.clear();
    draw = nullptr;
    // A QVERIFY that fails in here marks the test as failed but leaves only the handler, so the
    // painting goes on and `calls` ends up shorter.
    menu->setOnDrawItem([this](TRxPopupMenu* sender, QAction* item, const QRect& rect, bool selected) {
        QVERIFY(sender == menu);
        QPainter* canvas = sender->canvas();
        QVERIFY(canvas);
        DrawCall call;
        call.index = sender->indexOf(item);
        call.rect = rect;
        call.selected = selected;
        // The canvas state is read before `draw` runs, so that a test's own drawing cannot change
        // what is recorded.
        call.font = canvas->font();
        call.pen = canvas->pen().color();
        call.brush = canvas->brush().color();
        call.background = canvas->background().color();
        call.backgroundMode = canvas->backgroundMode();
        call.clip = canvas->clipBoundingRect().toAlignedRect();
        calls.append(call);
        if (draw)
            draw(sender, item, rect, selected);
    });
}

void TestMenu::cleanup()
{
    // Nothing else deletes the menu, so the check below also proves that it goes with its owner.
    owner.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a menu left a window behind");
}

QImage TestMenu::render(int highlighted)
{
    // The highlight comes before the grab so that the picture shows it; -1 means none. The menu
    // has not been popped up, so it must be given its size here. RGB32 leaves no alpha to upset
    // exact colour comparisons.
    menu->setHighlighted(highlighted);
    menu->resize(menu->sizeHint());
    return menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestMenu::open()
{
    // A failed QVERIFY here returns from open() only, not from the test that called it, so callers
    // wrap the call in BREVIX_CHECKED instead of calling it bare.
    menu->popup(100, 100);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
}

void TestMenu::itemSizes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("separator");

    QTest::newRow("twenty blanks") << 0 << QString(20, QLatin1Char(' ')) << false;
    QTest::newRow("one blank") << 1 << QStringLiteral(" ") << false;
    QTest::newRow("separator") << 2 << QStringLiteral("-") << true;
}

void TestMenu::itemSizes()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(bool, separator);

    const QFontMetrics metrics(QApplication::font("QMenu"));
    const int check = menu->checkWidth();
    // Three tenths of the check mark's width, rounded to the nearest pixel: a width of 13 gives
    // 3.9, hence 4.
    const int margin = qRound(check * 0.3);
    // A tab is measured as a character of its own, not as a jump to a tab stop.
    const int text = metrics.horizontalAdvance(caption) + 2 * metrics.horizontalAdvance(QLatin1Char('\t'));
    QCOMPARE(menu->isSeparator(index), separator);
    QCOMPARE(menu->margin(), margin);
    // Margins on both sides, the caption with its two tabs, one blank, the check mark and one more
    // pixel. With a check width of 13, a margin of 4, a text of 40 and a blank of 4 that is 8 + 40
    // + 4 + 13 + 1 = 66.
    QCOMPARE(menu->itemWidth(index),
             2 * margin + text + metrics.horizontalAdvance(QLatin1Char(' ')) + check + 1);
    // A separator takes half a text line but at least 9 pixels: a font height of 16 gives 9, one
    // of 20 gives 10. Other items take the menu bar height less 2 unless the font is taller.
    const int height =
        separator ? qMax(metrics.height() / 2, 9) : qMax(menu->menuBarHeight() - 2, metrics.height());
    QCOMPARE(menu->itemHeight(index), height);
    QCOMPARE(menu->itemRect(index).height(), height);
}

void TestMenu::menuIsAsWideAsItsWidestItem()
{
    QCOMPARE(menu->contentWidth(), menu->itemWidth(0));
    QVERIFY(menu->itemWidth(0) > menu->itemWidth(1));
    int height = 0;
    for (int i = 0; i < menu->items().size(); ++i) {
        // Items are stacked from 0 without gaps, and each is as wide as the widest one, separators
        // included. `height` is the sum of the items above, and so the top of this one.
        QCOMPARE(menu->itemRect(i), QRect(0, height, menu->itemWidth(0), menu->itemHeight(i)));
        height += menu->itemHeight(i);
    }
    // The frame is counted once per side. Item rectangles leave it out, which is why the pixel and
    // mouse tests add an origin of FrameWidth to them.
    const int frame = 2 * TRxPopupMenu::FrameWidth;
    QCOMPARE(menu->sizeHint(), QSize(menu->itemWidth(0) + frame, height + frame));
}

void TestMenu::minimumItemWidth()
{
    // The minimum widens the content but not itemWidth(), which still reports the item's own need;
    // otherwise the next comparison could not hold.
    menu->setMinimumItemWidth(menu->itemWidth(0) + 40);
    QCOMPARE(menu->contentWidth(), menu->itemWidth(0) + 40);
    // A narrow item is stretched to the minimum as well.
    QCOMPARE(menu->itemRect(3).width(), menu->itemWidth(0) + 40);
    // A minimum below the widest item has no effect, and setting it takes back the earlier
    // widening.
    menu->setMinimumItemWidth(10);
    QCOMPARE(menu->contentWidth(), menu->itemWidth(0));
}

void TestMenu::canvasPreparedForEachItem()
{
    render(1);
    // One call per item, in item order, separators included. A second painting within render()
    // would show here as ten.
    QCOMPARE(calls.size(), 5);
    const QPalette colours = menu->palette();
    for (int i = 0; i < calls.size(); ++i) {
        const DrawCall& call = calls.at(i);
        QCOMPARE(call.index, i);
        const bool selected = i == 1;
        QCOMPARE(call.selected, selected);
        // The rectangle in the canvas: the item's own, its left edge one pixel in.
        QCOMPARE(call.rect, menu->itemRect(i).adjusted(1, 0, 0, 0));
        // The clip is the same narrowed rectangle, so the handler cannot reach the column left of
        // it.
        QCOMPARE(call.clip, call.rect);
        QCOMPARE(call.font, QApplication::font("QMenu"));
        const QColor text = colours.color(selected ? QPalette::HighlightedText : QPalette::WindowText);
        const QColor fill = colours.color(selected ? QPalette::Highlight : QPalette::Window);
        QCOMPARE(call.pen, text);
        QCOMPARE(call.brush, fill);
        QCOMPARE(call.background, fill);
        // In opaque mode text is drawn with the background colour behind it, so that colour has to
        // match the fill, as checked above.
        QCOMPARE(call.backgroundMode, Qt::OpaqueMode);
    }
}

void TestMenu::handlerFindsItsRectangleFilled_data()
{
    QTest::addColumn<int>("highlighted");
    QTest::newRow("plain") << -1;
    QTest::newRow("first highlighted") << 0;
    QTest::newRow("last state item highlighted") << 3;
}

void TestMenu::handlerFindsItsRectangleFilled()
{
    QFETCH(int, highlighted);

    // `draw` is empty here, so the pixels are what the menu had painted before it called the
    // handler.
    const QImage image = render(highlighted);
    const QPalette colours = menu->palette();
    const QColor face = colours.color(QPalette::Window);
    const QPoint origin(TRxPopupMenu::FrameWidth, TRxPopupMenu::FrameWidth);
    for (int i = 0; i < menu->items().size(); ++i) {
        const QRect item = menu->itemRect(i).translated(origin);
        const QColor fill = i == highlighted ? colours.color(QPalette::Highlight) : face;
        QVERIFY2(allPixelsAre(image, fill, item.adjusted(1, 0, 0, 0)), qPrintable(QString::number(i)));
        // The column the move leaves out keeps the menu's face, also beside a highlight.
        QVERIFY(allPixelsAre(image, face, QRect(item.left(), item.top(), 1, item.height())));
    }
}

void TestMenu::nothingDrawnAfterHandler()
{
    const QColor ink(12, 200, 34);
    // The handler covers its whole rectangle, so anything the menu painted there afterwards would
    // break the plain ink. Item 1 is highlighted below so that a late selection mark would be
    // caught too.
    draw = [ink](TRxPopupMenu* sender, QAction*, const QRect& rect, bool) {
        sender->canvas()->fillRect(rect, ink);
    };
    const QImage image = render(1);
    const QPoint origin(TRxPopupMenu::FrameWidth, TRxPopupMenu::FrameWidth);
    for (int i = 0; i < menu->items().size(); ++i)
        QVERIFY(allPixelsAre(image, ink, menu->itemRect(i).translated(origin).adjusted(1, 0, 0, 0)));
}

void TestMenu::handlerClippedToItem()
{
    const QColor ink(200, 12, 34);
    draw = [ink](TRxPopupMenu* sender, QAction* item, const QRect& rect, bool) {
        // Only item 1 draws, 10 pixels too far on every side, which without the clip would spill
        // over both neighbours.
        if (sender->indexOf(item) == 1)
            sender->canvas()->fillRect(rect.adjusted(-10, -10, 10, 10), ink);
    };
    const QImage image = render();
    const QPoint origin(TRxPopupMenu::FrameWidth, TRxPopupMenu::FrameWidth);
    const QRect item = menu->itemRect(1).translated(origin).adjusted(1, 0, 0, 0);
    QVERIFY(allPixelsAre(image, ink, item));
    // Counts ink over the whole picture, frame included, and not just in the adjoining items.
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!item.contains(x, y) && image.pixelColor(x, y) == ink)
                ++outside;
        }
    }
    QCOMPARE(outside, 0);
}

void TestMenu::opensAtScreenPoint_data()
{
    // clang-format off
    // Points and pointers as offsets from the screen's top left (positive)
    // or from just past its bottom right (negative).
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("above");
    QTest::newRow("inside the screen") << QPoint(120, 80) << QPoint(118, 60) << false << false;
    QTest::newRow("at the origin") << QPoint(0, 0) << QPoint(0, 0) << false << false;
    QTest::newRow("at the right edge") << QPoint(-10, 80) << QPoint(-12, 60) << true << false;
    // Here the point is the smaller of the two, so the menu ends at the point; in the row before,
    // it ends at the pointer.
    QTest::newRow("at the right edge, pointer right of the point") << QPoint(-10, 80) << QPoint(-4, 60) << true << false;
    QTest::newRow("at the bottom edge") << QPoint(120, -10) << QPoint(118, -8) << false << true;
    QTest::newRow("at the bottom edge, pointer above the point") << QPoint(120, -10) << QPoint(118, -30) << false << true;
    QTest::newRow("in the bottom right corner") << QPoint(-10, -10) << QPoint(-12, -8) << true << true;
    // Positive offsets this large stay beyond the screen, so the screen's own edges decide where
    // the menu ends.
    QTest::newRow("past the right and bottom edges") << QPoint(100000, 100000) << QPoint(100000, 100000) << true << true;
    // clang-format on
}

void TestMenu::opensAtScreenPoint()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, pointer);
    QFETCH(bool, left);
    QFETCH(bool, above);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto onScreen = [&screen](QPoint p) {
        // QRect::right() is the last column inside, hence the + 1: on a screen of columns 0 to
        // 799, an offset of -10 gives 799 + 1 - 10 = 790.
        return QPoint(p.x() < 0 ? screen.right() + 1 + p.x() : screen.left() + p.x(),
                      p.y() < 0 ? screen.bottom() + 1 + p.y() : screen.top() + p.y());
    };
    point = onScreen(point);
    pointer = onScreen(pointer);
    menu->popup(point.x(), point.y(), pointer);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->size(), menu->sizeHint());
    QCOMPARE(menu->highlighted(), -1);
    const QRect opened = menu->geometry();
    QVERIFY(screen.contains(opened));
    // A menu that does not fit to the right ends just before the leftmost of point, pointer and
    // screen edge. With the point at 790 and the pointer at 788 on a screen 800 wide, its last
    // column is 787.
    if (left)
        QCOMPARE(opened.right() + 1, qMin(qMin(point.x(), pointer.x()), screen.right() + 1));
    else
        QCOMPARE(opened.left(), point.x());
    if (above)
        QCOMPARE(opened.bottom() + 1, qMin(qMin(point.y(), pointer.y()), screen.bottom() + 1));
    else
        QCOMPARE(opened.top(), point.y());
    // Ending before the pointer in either direction is enough to keep the pointer off the menu.
    if (left || above)
        QVERIFY(!opened.contains(pointer));
    menu->close();
}

void TestMenu::keyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("highlighted");

    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    QTest::newRow("down starts at the first") << QList<int>{down} << 0;
    QTest::newRow("up starts at the last") << QList<int>{up} << 3;
    // The highlight goes 0, 1, 3, passing over the separator at 2.
    QTest::newRow("down skips a separator") << QList<int>{down, down, down} << 3;
    QTest::newRow("up skips a separator") << QList<int>{up, up} << 1;
    // From 3 the next item is the separator at 4, so the highlight passes it and starts again at
    // 0.
    QTest::newRow("down wraps past the closing separator") << QList<int>{down, down, down, down} << 0;
    QTest::newRow("up wraps") << QList<int>{down, up} << 3;
}

void TestMenu::keyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, highlighted);

    BREVIX_CHECKED(open());
    for (int key : keys)
        QTest::keyClick(menu, Qt::Key(key));
    QCOMPARE(menu->highlighted(), highlighted);
    QVERIFY(menu->isVisible());

    // `highlighted` doubles as the index of the command expected to run, so every data row must
    // name a command and never -1.
    QSignalSpy triggered(menu->items().at(highlighted), &QAction::triggered);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    QCOMPARE(triggered.size(), 1);
}

void TestMenu::escapeClosesWithoutCommand()
{
    BREVIX_CHECKED(open());
    QTest::keyClick(menu, Qt::Key_Down);
    // Item 0 is highlighted by now, so this is the command that Escape could run by mistake.
    QSignalSpy triggered(menu->items().at(0), &QAction::triggered);
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    QCOMPARE(triggered.size(), 0);
    QVERIFY(owner->isHidden());
}

void TestMenu::enterWithoutHighlightCloses()
{
    BREVIX_CHECKED(open());
    // QSignalSpy cannot be copied, which a QList element must be, so the list holds shared
    // pointers.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QAction* item : menu->items())
        spies.append(std::make_shared<QSignalSpy>(item, &QAction::triggered));
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    for (const auto& spy : spies)
        QCOMPARE(spy->size(), 0);
}

void TestMenu::hoverHighlights()
{
    BREVIX_CHECKED(open());
    const QPoint origin(TRxPopupMenu::FrameWidth, TRxPopupMenu::FrameWidth);
    QTest::mouseMove(menu, menu->itemRect(3).center() + origin);
    QCOMPARE(menu->highlighted(), 3);
    // Moving onto a separator clears the highlight instead of leaving it on the item before.
    QTest::mouseMove(menu, menu->itemRect(2).center() + origin);
    QCOMPARE(menu->highlighted(), -1);
    QTest::mouseMove(menu, menu->itemRect(0).center() + origin);
    QCOMPARE(menu->highlighted(), 0);
    // Drawn highlighted: the fill under the item is the highlight colour.
    const QImage image = menu->grab().toImage();
    QCOMPARE(image.pixelColor(menu->itemRect(0).center() + origin),
             menu->palette().color(QPalette::Highlight));
    QTest::mouseMove(menu, QPoint(-20, -20));
    QCOMPARE(menu->highlighted(), -1);
    menu->close();
}

void TestMenu::clickRunsCommandAfterClosing_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void TestMenu::clickRunsCommandAfterClosing()
{
    QFETCH(Qt::MouseButton, button);

    BREVIX_CHECKED(open());
    QAction* item = menu->items().at(3);
    bool closedFirst = false;
    // The slot holds a reference to a local, so the item must not be triggered after this function
    // returns. `closedFirst` stays false if the menu is still visible when the command runs.
    connect(item, &QAction::triggered, this, [this, &closedFirst] { closedFirst = !menu->isVisible(); });
    QSignalSpy triggered(item, &QAction::triggered);
    const QPoint at = menu->itemRect(3).center() + QPoint(TRxPopupMenu::FrameWidth, TRxPopupMenu::FrameWidth);
    // The pointer comes first, as with a real mouse, so the item can be highlighted before the
    // click.
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, button, {}, at);
    QCOMPARE(triggered.size(), 1);
    QVERIFY(closedFirst);
}

void TestMenu::clickOnSeparatorKeepsMenuOpen()
{
    BREVIX_CHECKED(open());
    QSignalSpy triggered(menu->items().at(2), &QAction::triggered);
    const QPoint at = menu->itemRect(2).center() + QPoint(TRxPopupMenu::FrameWidth, TRxPopupMenu::FrameWidth);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    QVERIFY(menu->isVisible());
    QCOMPARE(triggered.size(), 0);
    menu->close();
}

void TestMenu::pressOutsideCloses()
{
    BREVIX_CHECKED(open());
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QAction* item : menu->items())
        spies.append(std::make_shared<QSignalSpy>(item, &QAction::triggered));
    // The point is 5 pixels left of the menu, at half its height. The event is sent to the menu
    // itself, since an open pop-up receives presses outside its rectangle too.
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(-5, menu->height() / 2));
    QVERIFY(!menu->isVisible());
    for (const auto& spy : spies)
        QCOMPARE(spy->size(), 0);
}

BREVIX_WIDGETS_TEST_MAIN(TestMenu)
#include "tst_menu.moc"
