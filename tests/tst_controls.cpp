// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"
#include "tests/wizard/WizardDriver.h"

#include "app/PageRegistry.h"
#include "pages/ComponentTable.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UInstall5.h"
#include "widgets/TEditMenu.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TListView.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TTreeView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

#include <memory>

// The live controls as the period's controls looked and behaved: the
// component tree's selection, keys, tips and lines, the install-state
// menu's keys, the accelerator underline of every button and choice, and
// the edit menu of every text field. Runs at 100 % and, as
// tst_controls_ratio2, on a screen scaled by 2.
namespace {

const QRgb Navy = qRgb(10, 36, 106);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(128, 128, 128);

QImage shot(QWidget* widget)
{
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return image;
}

int ratioOf(const QImage& image)
{
    return qRound(image.devicePixelRatio());
}

QRect device(const QRect& logical, int ratio)
{
    return QRect(logical.topLeft() * ratio, logical.size() * ratio);
}

// The bounding box of the pixels of `colour` within `area` (device pixels).
QRect boxOf(const QImage& image, QRgb colour, const QRect& area = {})
{
    const QRect rect = area.isNull() ? image.rect() : area.intersected(image.rect());
    QRect box;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if ((image.pixel(x, y) & 0xffffffu) == (colour & 0xffffffu))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The colour of the logical pixel (x, y), or 0x1000000 where its block of
// device pixels is not of one colour.
uint logicalPixel(const QImage& image, int x, int y)
{
    const int r = ratioOf(image);
    const QRgb first = image.pixel(x * r, y * r) & 0xffffffu;
    for (int dy = 0; dy < r; ++dy) {
        for (int dx = 0; dx < r; ++dx) {
            if ((image.pixel(x * r + dx, y * r + dy) & 0xffffffu) != first)
                return 0x1000000u;
        }
    }
    return first;
}

QString withoutAccelerator(QString caption)
{
    caption.replace(QLatin1String("&&"), QString(QChar(0x1)));
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(0x1), QLatin1Char('&'));
    return caption;
}

bool hasAccelerator(const QString& caption)
{
    return withoutAccelerator(caption) != QString(caption).replace(QLatin1String("&&"), QLatin1String("&"));
}

const QStringList& forms()
{
    static const QStringList names = {"fmPrepear1", "fmInstall1", "fmInstall2", "fmInstall3",
                                      "fmInstall4", "fmInstall5", "fmInstall",  "fmReboot",
                                      "fmEnd",      "fmOnExit",   "fmExit",     "fmFreeSpace"};
    return names;
}

// Puts `text` on the clipboard; an empty text leaves the clipboard empty, as
// when no program has put anything there.
void putOnClipboard(const QString& text)
{
    if (text.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(text);
}

// Which items of the edit menu are enabled, as a row of six digits in the
// menu's order: undo, cut, copy, paste, delete, select all.
QString enabledItems(const TEditMenu* menu)
{
    QString digits;
    for (const QAction* item : {menu->undoItem(), menu->cutItem(), menu->copyItem(), menu->pasteItem(),
                                menu->deleteItem(), menu->selectAllItem()})
        digits += item->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return digits;
}

// How the tree loses the keyboard focus: Tab to the buttons, a click on a
// button, or another window made active.
enum class FocusLoss { Tab, Click, OtherWindow };

// How a text is pasted into a field: Ctrl+V, Shift+Insert or the edit menu's
// paste.
enum class Paste { CtrlV, ShiftInsert, Menu };

} // namespace

Q_DECLARE_METATYPE(FocusLoss)
Q_DECLARE_METATYPE(Paste)

class TestControls final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void treeSelectionExtent_data();
    void treeSelectionExtent();
    void treeSelectionWithoutFocus_data();
    void treeSelectionWithoutFocus();
    void treeBranches();
    void treeRightClickKeepsSelection_data();
    void treeRightClickKeepsSelection();
    void treeKeys_data();
    void treeKeys();
    void treeTipForCutOffText_data();
    void treeTipForCutOffText();

    void menuKeys_data();
    void menuKeys();

    void acceleratorUnderline_data();
    void acceleratorUnderline();

    void editMenuOnEveryField_data();
    void editMenuOnEveryField();
    void editMenuEnabledItems_data();
    void editMenuEnabledItems();
    void editMenuItemsDoTheirJob_data();
    void editMenuItemsDoTheirJob();
    void editMenuUnderline_data();
    void editMenuUnderline();
    void editMenuIsAccessible();
    void multiLinePaste_data();
    void multiLinePaste();

private:
    void showComponents();
    void select(int index);
    QPoint nodePoint(int index, int dx);
    QLineEdit* field(const QString& form, const QString& name);
    TEditMenu* openEditMenu(QLineEdit* field);

    std::unique_ptr<PageRegistry> pages;
    TfmInstall5* page = nullptr;

    TTreeView* tree = nullptr;
};

void TestControls::init()
{
    pages = std::make_unique<PageRegistry>();
    stopTimers(*pages);
    page = pages->fmInstall5();
    tree = page->TreeView1;
    QGuiApplication::clipboard()->clear();
}

void TestControls::cleanup()
{
    QToolTip::hideText();
    tree = nullptr;
    page = nullptr;
    pages.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

void TestControls::showComponents()
{
    BREVIX_CHECKED(showPage(page));
    // Every branch open, as the keypad's * opens them: the item view's own
    // expandAll would mark the leaves open too.
    for (int i = 0; i < page->nodeCount(); ++i) {
        if (page->treeNode(i)->childCount() > 0)
            tree->expandItem(page->treeNode(i));
    }
    QCoreApplication::processEvents();
}

void TestControls::select(int index)
{
    QTreeWidgetItem* node = page->treeNode(index);
    tree->setFocus(Qt::OtherFocusReason);
    tree->setCurrentItem(node);
    scrollIntoView(tree, node);
}

// A point on the row of node `index`, `dx` pixels right of the start of its
// level's indent.
QPoint TestControls::nodePoint(int index, int dx)
{
    QTreeWidgetItem* node = page->treeNode(index);
    scrollIntoView(tree, node);
    const QRect row = tree->visualItemRect(node);
    return QPoint(row.left() - TfmInstall5::Indent + dx, row.center().y());
}

// --- The component tree ------------------------------------------------------

void TestControls::treeSelectionExtent_data()
{
    QTest::addColumn<int>("node");
    QTest::newRow("the root") << 0;
    QTest::newRow("a group") << 1;
    QTest::newRow("a leaf") << 4;
    QTest::newRow("a text cut off at the edge") << 32;
}

// The highlight covers the node's text with one pixel to spare at either
// side, and nothing else: not the rest of the row, not the viewport's width.
void TestControls::treeSelectionExtent()
{
    QFETCH(int, node);
    BREVIX_CHECKED(showComponents());
    select(node);
    QTRY_VERIFY(tree->hasFocus());
    const QTreeWidgetItem* item = page->treeNode(node);
    const QImage image = shot(tree->viewport());
    const int r = ratioOf(image);

    const QRect bar = tree->highlightRect(item);
    QCOMPARE(bar.width(), QFontMetrics(tree->font()).horizontalAdvance(item->text(0)) + 2);
    QCOMPARE(bar.height(), tree->visualItemRect(item).height());
    const QRect shown = bar.intersected(tree->viewport()->rect());
    QCOMPARE(boxOf(image, Navy), device(shown, r));
    const QRect text = boxOf(image, White, device(shown, r));
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.left() >= (bar.left() + 1) * r, "no margin before the text");
    if (bar.right() < tree->viewport()->width())
        QVERIFY2(text.right() <= bar.right() * r - 1, "no margin after the text");
}

void TestControls::treeSelectionWithoutFocus_data()
{
    QTest::addColumn<FocusLoss>("how");
    QTest::newRow("Tab to the buttons") << FocusLoss::Tab;
    QTest::newRow("a click on a button") << FocusLoss::Click;
    QTest::newRow("another window active") << FocusLoss::OtherWindow;
}

// Without the focus the tree shows no selection, as the classic tree does
// unless told to show it always: the text reads black on white, and comes
// back highlighted with the focus.
void TestControls::treeSelectionWithoutFocus()
{
    QFETCH(FocusLoss, how);
    BREVIX_CHECKED(showComponents());
    select(1);
    QTRY_VERIFY(tree->hasFocus());
    const QRect bar = tree->highlightRect(page->treeNode(1));
    QVERIFY(!boxOf(shot(tree->viewport()), Navy).isEmpty());

    std::unique_ptr<QWidget> other;
    switch (how) {
    case FocusLoss::Tab:
        QTest::keyClick(tree, Qt::Key_Tab);
        break;
    case FocusLoss::Click:
        QTest::mouseClick(page->btnHelp, Qt::LeftButton);
        break;
    case FocusLoss::OtherWindow:
        other = std::make_unique<QWidget>();
        other->setObjectName(QStringLiteral("other"));
        other->resize(100, 100);
        other->show();
        QApplication::setActiveWindow(other.get());
        QTRY_COMPARE(QApplication::activeWindow(), other.get());
        break;
    default:
        QFAIL("unknown way of losing the focus");
    }
    QTRY_VERIFY(!tree->hasFocus());
    QCoreApplication::processEvents();
    QImage image = shot(tree->viewport());
    const int r = ratioOf(image);
    QVERIFY2(boxOf(image, Navy).isNull(), "the selection shows without the focus");
    const QRect area = device(bar, r);
    QVERIFY(!boxOf(image, Black, area).isNull());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xffffffu;
            QVERIFY2(pixel == (White & 0xffffffu) || pixel == (Black & 0xffffffu),
                     qPrintable(QStringLiteral("pixel %1, %2 is %3").arg(x).arg(y).arg(pixel, 6, 16)));
        }
    }
    other.reset();
    QApplication::setActiveWindow(page);
    tree->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(tree->hasFocus());
    QCOMPARE(boxOf(shot(tree->viewport()), Navy), device(bar, r));
}

// The plus and minus boxes and the dotted lines are the one-to-one drawing
// enlarged: every point a block of the screen's pixels, the lines dotted
// point by point, the box a 9-point square with a grey edge, a white face
// and a black sign of 5 points.
void TestControls::treeBranches()
{
    BREVIX_CHECKED(showComponents());
    tree->collapseAll();
    tree->expandItem(page->treeNode(0));
    QCoreApplication::processEvents();
    const QImage image = shot(tree->viewport());
    const int r = ratioOf(image);

    // The branch column of every row shown: left of the rows' cells.
    const QRect group = tree->visualItemRect(page->treeNode(1));
    const int rows = tree->visualItemRect(page->treeNode(15)).bottom() + 1;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < group.left(); ++x)
            QVERIFY2(logicalPixel(image, x, y) <= 0xffffffu,
                     qPrintable(QStringLiteral("point %1, %2 is not one colour").arg(x).arg(y)));
    }

    struct Box {
        int node;
        bool plus;
    };
    for (const Box& expected : {Box{0, false}, Box{1, true}}) {
        const QRect cell = tree->visualItemRect(page->treeNode(expected.node));
        const QRect indent(cell.left() - TfmInstall5::Indent, cell.top(), TfmInstall5::Indent, cell.height());
        const QRect sign = boxOf(image, Black, device(indent, r));
        QCOMPARE(sign.size(), expected.plus ? QSize(5 * r, 5 * r) : QSize(5 * r, r));
        const QPoint corner = QPoint(sign.left() / r - 2, sign.center().y() / r - 4);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const bool edge = x == 0 || y == 0 || x == 8 || y == 8;
                const bool signPoint =
                    (y == 4 && x >= 2 && x <= 6) || (expected.plus && x == 4 && y >= 2 && y <= 6);
                const QRgb want = edge ? Grey : signPoint ? Black : White;
                QCOMPARE(logicalPixel(image, corner.x() + x, corner.y() + y), uint(want & 0xffffffu));
            }
        }
        // The line from the box to the node's image: a grey point every
        // second point.
        const int y = corner.y() + 4;
        bool seenGrey = false;
        for (int x = corner.x() + 9; x < cell.left(); ++x) {
            const uint here = logicalPixel(image, x, y);
            if (x + 1 == cell.left())
                break;
            const uint next = logicalPixel(image, x + 1, y);
            const bool grey = here == (Grey & 0xffffffu);
            QVERIFY(grey || here == (White & 0xffffffu));
            QVERIFY2(here != next, "two points of one colour side by side in the dotted line");
            seenGrey = seenGrey || grey;
        }
        QVERIFY(seenGrey);
    }
}

void TestControls::treeRightClickKeepsSelection_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("dx");
    QTest::newRow("another node's text") << 15 << TfmInstall5::Indent + 33 + 12;
    QTest::newRow("another node's icon") << 15 << TfmInstall5::Indent + 16;
    QTest::newRow("another group's plus box") << 15 << TfmInstall5::Indent / 2;
    QTest::newRow("the selected node's own text") << 1 << TfmInstall5::Indent + 33 + 12;
}

// A right click keeps the selection and the description; no menu opens and
// no branch opens or closes.
void TestControls::treeRightClickKeepsSelection()
{
    QFETCH(int, node);
    QFETCH(int, dx);
    BREVIX_CHECKED(showComponents());
    tree->collapseAll();
    tree->expandItem(page->treeNode(0));
    QCoreApplication::processEvents();
    QWidget* viewport = tree->viewport();
    const QPoint text = nodePoint(1, TfmInstall5::Indent + 33 + 12);
    QTest::mouseMove(viewport, text);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, text);
    QCOMPARE(tree->currentItem(), page->treeNode(1));
    const QString description = page->Label1->caption();
    QVERIFY(!description.isEmpty());

    const QPoint pos = nodePoint(node, dx);
    const bool expanded = page->treeNode(node)->isExpanded();
    QTest::mouseMove(viewport, pos);
    QTest::mouseClick(viewport, Qt::RightButton, {}, pos);
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &request);
    QCoreApplication::processEvents();
    QCOMPARE(tree->currentItem(), page->treeNode(1));
    QVERIFY(page->treeNode(1)->isSelected());
    QCOMPARE(page->Label1->caption(), description);
    QCOMPARE(page->CurrentNodeIndex, 1);
    QCOMPARE(page->treeNode(node)->isExpanded(), expanded);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestControls::treeKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("selected");
    QTest::newRow("Backspace on a leaf selects its group") << 4 << QList<int>{Qt::Key_Backspace} << 3;
    QTest::newRow("Backspace on a group selects its parent") << 3 << QList<int>{Qt::Key_Backspace} << 1;
    QTest::newRow("Backspace twice") << 4 << QList<int>{Qt::Key_Backspace, Qt::Key_Backspace} << 1;
    QTest::newRow("Backspace on the root stays") << 0 << QList<int>{Qt::Key_Backspace} << 0;
    QTest::newRow("+ on a leaf, then Left") << 4 << QList<int>{Qt::Key_Plus, Qt::Key_Left} << 3;
    QTest::newRow("- on a leaf, then Left") << 2 << QList<int>{Qt::Key_Minus, Qt::Key_Left} << 1;
    QTest::newRow("+ twice on a leaf, then Left")
        << 4 << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Left} << 3;
    QTest::newRow("Left on a leaf") << 4 << QList<int>{Qt::Key_Left} << 3;
}

// Backspace goes to the parent; + and - do nothing to a node without
// children, so that Left goes on to the parent afterwards. Each move shows
// the new node's description.
void TestControls::treeKeys()
{
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(int, selected);
    BREVIX_CHECKED(showComponents());
    select(start);
    QCOMPARE(page->CurrentNodeIndex, start);
    for (int key : keys)
        QTest::keyClick(tree, Qt::Key(key));
    QCOMPARE(tree->currentItem(), page->treeNode(selected));
    QVERIFY(page->treeNode(selected)->isSelected());
    QCOMPARE(page->CurrentNodeIndex, selected);
    QCOMPARE(page->Label1->caption(), componentTable()[selected].description);
    QVERIFY(page->treeNode(selected)->isExpanded() || page->treeNode(selected)->childCount() == 0 ||
            selected == start);
    if (page->treeNode(start)->childCount() == 0)
        QVERIFY2(!page->treeNode(start)->isExpanded(), "a leaf counts as open");
}

void TestControls::treeTipForCutOffText_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("tip");
    QTest::newRow("row 32, cut off") << 32 << true;
    QTest::newRow("row 91, cut off") << 91 << true;
    QTest::newRow("row 4, shown whole") << 4 << false;
    QTest::newRow("the root, shown whole") << 0 << false;
}

// The pointer resting on a text the tree cuts off shows the whole text in
// a tip; on a text shown whole, no tip.
void TestControls::treeTipForCutOffText()
{
    QFETCH(int, node);
    QFETCH(bool, tip);
    BREVIX_CHECKED(showComponents());
    QTreeWidgetItem* item = page->treeNode(node);
    scrollIntoView(tree, item);
    QWidget* viewport = tree->viewport();
    const QRect text = tree->highlightRect(item);
    QCOMPARE(text.right() >= viewport->width(), tip);
    const QPoint pos = text.intersected(viewport->rect()).center();
    QTest::mouseMove(viewport, pos);
    QHelpEvent rest(QEvent::ToolTip, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &rest);
    if (tip) {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), item->text(0));
    } else {
        QVERIFY(!QToolTip::isVisible());
    }
}

// --- The install-state menu ---------------------------------------------------

void TestControls::menuKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<bool>("open");
    QTest::newRow("Home") << QList<int>{Qt::Key_Home} << 0 << true;
    QTest::newRow("End") << QList<int>{Qt::Key_End} << 8 << true;
    QTest::newRow("Down, Down, Home") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Home} << 0 << true;
    QTest::newRow("Home, Down") << QList<int>{Qt::Key_Home, Qt::Key_Down} << 1 << true;
    QTest::newRow("End, Up") << QList<int>{Qt::Key_End, Qt::Key_Up} << 6 << true;
    QTest::newRow("End, End") << QList<int>{Qt::Key_End, Qt::Key_End} << 8 << true;
    QTest::newRow("Up, Home, End") << QList<int>{Qt::Key_Up, Qt::Key_Home, Qt::Key_End} << 8 << true;
    QTest::newRow("Alt") << QList<int>{Qt::Key_Alt} << -1 << false;
    QTest::newRow("Down, Alt") << QList<int>{Qt::Key_Down, Qt::Key_Alt} << -1 << false;
}

// Home and End highlight the first and the last item; Alt closes the menu
// and chooses nothing.
void TestControls::menuKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, highlighted);
    QFETCH(bool, open);
    BREVIX_CHECKED(showComponents());
    select(0);
    const QList<int> before = componentImages(page);
    page->TreeView1MenuKey();
    TRxPopupMenu* menu = page->RxPopupMenu1;
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->highlighted(), -1);
    for (int key : keys)
        QTest::keyClick(menu, Qt::Key(key));
    QCOMPARE(menu->isVisible(), open);
    if (open)
        QCOMPARE(menu->highlighted(), highlighted);
    QCOMPARE(componentImages(page), before);
    menu->close();
}

// --- Accelerator underlines ----------------------------------------------------

void TestControls::acceleratorUnderline_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("paintedCopy");
    // The controls the pictures paint a copy of, caption and all.
    const QStringList copies = {"fmInstall3 RadioButton1", "fmInstall3 RadioButton2", "fmInstall4 Button1",
                                "fmInstall5 btnNext",      "fmInstall5 btnBack",      "fmInstall5 btnHelp",
                                "fmReboot Button1",        "fmReboot Button2"};
    PageRegistry all;
    for (const QString& form : forms()) {
        Page* page = all.page(form);
        QVERIFY(page);
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            const QString row = form + QLatin1Char(' ') + button->objectName();
            if (hasAccelerator(button->text()))
                QTest::newRow(qPrintable(row)) << form << button->objectName() << copies.contains(row);
        }
    }
}

// The accelerator letter's underline is one point thick (at 200 % two
// pixels), one row below the baseline, and where the page picture paints a
// copy of the control, lies exactly on the copy's underline.
void TestControls::acceleratorUnderline()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(bool, paintedCopy);
    Page* owner = pages->page(form);
    auto* button = owner->findChild<QAbstractButton*>(control);
    QVERIFY(button);
    const QString caption = button->text();
    const QImage marked = shot(button);
    button->setText(withoutAccelerator(caption));
    const QImage plain = shot(button);
    button->setText(caption);
    const int r = ratioOf(marked);
    QCOMPARE(marked.size(), plain.size());

    // What the accelerator adds: the underline, in the caption's colour.
    const QRgb ink = button->isEnabled() ? Black : Grey;
    QRect line;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == plain.pixel(x, y))
                continue;
            if ((marked.pixel(x, y) & 0xffffffu) == (ink & 0xffffffu))
                line |= QRect(x, y, 1, 1);
            else
                QVERIFY2(
                    !button->isEnabled() && (marked.pixel(x, y) & 0xffffffu) == (White & 0xffffffu),
                    qPrintable(
                        QStringLiteral("the underline's pixel %1, %2 has another colour").arg(x).arg(y)));
        }
    }
    QVERIFY2(!line.isNull(), "no underline");
    QCOMPARE(line.height(), r);
    QCOMPARE(line.top() % r, 0);
    QCOMPARE(line.left() % r, 0);
    QCOMPARE(boxOf(marked, ink, line), line);

    // The painted copy under the control, where the picture has one.
    const TImage* picture = nullptr;
    for (const TImage* candidate : owner->findChildren<TImage*>()) {
        if (candidate->isVisibleTo(owner) &&
            candidate->picture().rect().contains(button->geometry().translated(-candidate->pos())))
            picture = candidate;
    }
    QCOMPARE(picture != nullptr, paintedCopy);
    if (!paintedCopy)
        return;
    const QImage& painted = picture->picture();
    const QPoint origin = button->geometry().topLeft() - picture->pos();
    const QRect logical(line.left() / r, line.top() / r, line.width() / r, 1);
    for (int x = logical.left(); x <= logical.right(); ++x) {
        const QPoint at = origin + QPoint(x, logical.top());
        QCOMPARE(painted.pixel(at) & 0xffffffu, ink & 0xffffffu);
        QVERIFY2((painted.pixel(at + QPoint(0, 1)) & 0xffffffu) != (ink & 0xffffffu),
                 "the painted copy's underline is thicker");
    }
    // The copy has no more of its underline than the live control.
    QVERIFY((painted.pixel(origin + QPoint(logical.left() - 1, logical.top())) & 0xffffffu) !=
            (ink & 0xffffffu));
    QVERIFY((painted.pixel(origin + QPoint(logical.right() + 1, logical.top())) & 0xffffffu) !=
            (ink & 0xffffffu));
}

// --- The edit menu ------------------------------------------------------------

QLineEdit* TestControls::field(const QString& form, const QString& name)
{
    Page* owner = pages->page(form);
    owner->Show();
    if (!QTest::qWaitForWindowExposed(owner))
        return nullptr;
    if (name == QLatin1String("captionEditor")) {
        auto* table = owner->findChild<TListView*>(QStringLiteral("ListView1"));
        table->setFocus(Qt::OtherFocusReason);
        table->edit(table->model()->index(0, 0));
        QCoreApplication::processEvents();
    }
    auto* found = owner->findChild<QLineEdit*>(name);
    if (found) {
        found->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    return found;
}

TEditMenu* TestControls::openEditMenu(QLineEdit* target)
{
    const QPoint pos(10, target->height() / 2);
    QTest::mousePress(target, Qt::RightButton, {}, pos);
    QTest::mouseRelease(target, Qt::RightButton, {}, pos);
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &request);
    TEditMenu* menu = TEditMenu::of(target);
    if (menu && !QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return nullptr;
    return menu;
}

void TestControls::editMenuOnEveryField_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::newRow("name") << "fmInstall2" << "edName";
    QTest::newRow("initials") << "fmInstall2" << "edIO";
    QTest::newRow("organisation") << "fmInstall2" << "edOrg";
    QTest::newRow("destination path") << "fmInstall4" << "edPath";
    QTest::newRow("volume row editor") << "fmInstall4" << "captionEditor";
    // clang-format on
}

// A right click opens the Russian edit menu, drawn as the classic menus are,
// and the toolkit's own English menu never shows.
void TestControls::editMenuOnEveryField()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QLineEdit* target = field(form, name);
    QVERIFY(target);
    TEditMenu* menu = openEditMenu(target);
    QVERIFY(menu);
    QCOMPARE(QApplication::activePopupWidget(), menu);
    QStringList items;
    for (const QAction* item : menu->actions())
        items.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(items, (QStringList{"&Отменить", "-", "&Вырезать", "&Копировать", "Вст&авить", "&Удалить", "-",
                                 "Выделить &все"}));
    for (const QAction* item : menu->actions())
        QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));

    // The classic raised frame of the program's menus, as the system menu's.
    const QImage image = shot(menu);
    const int r = ratioOf(image);
    const QPalette& colours = menu->palette();
    // Down the diagonal from the top-left corner: the face ring, then white.
    QList<QRgb> diagonal;
    for (int i = 0; i < 3 * r; ++i) {
        const QRgb pixel = image.pixel(i, i) & 0xffffffu;
        if (diagonal.isEmpty() || diagonal.back() != pixel)
            diagonal.append(pixel);
    }
    QVERIFY(diagonal.size() >= 2);
    QCOMPARE(diagonal.at(0), colours.color(QPalette::Midlight).rgb() & 0xffffffu);
    QCOMPARE(diagonal.at(1), colours.color(QPalette::Light).rgb() & 0xffffffu);
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1) & 0xffffffu,
             colours.color(QPalette::Shadow).rgb() & 0xffffffu);
    // A disabled item's text is etched: grey with a white copy under it.
    const QRect undo = device(menu->actionGeometry(menu->undoItem()), r);
    QVERIFY(!menu->undoItem()->isEnabled());
    QVERIFY(!boxOf(image, Grey, undo).isNull());
    QVERIFY(!boxOf(image, White, undo).isNull());
    QVERIFY(boxOf(image, Black, undo).isNull());
    menu->close();
    QTRY_VERIFY(!menu->isVisible());
}

void TestControls::editMenuEnabledItems_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("enabled");
    // undo, cut, copy, paste, delete, select all
    QTest::newRow("empty, empty clipboard") << "" << 0 << 0 << false << "" << "000000";
    QTest::newRow("empty, text on the clipboard") << "" << 0 << 0 << false << "abc" << "000100";
    QTest::newRow("text, nothing selected") << "Иванов" << 0 << 0 << false << "" << "000001";
    QTest::newRow("text, part selected") << "Иванов" << 1 << 3 << false << "" << "011011";
    QTest::newRow("text, all selected") << "Иванов" << 0 << 6 << false << "" << "011010";
    QTest::newRow("typed, all selected, clipboard") << "Иванов" << 0 << 6 << true << "x" << "111110";
    QTest::newRow("typed, nothing selected") << "Иванов" << 0 << 0 << true << "" << "100001";
    // clang-format on
}

void TestControls::editMenuEnabledItems()
{
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(bool, typed);
    QFETCH(QString, clipboard);
    QFETCH(QString, enabled);
    QLineEdit* target = field(QStringLiteral("fmInstall2"), QStringLiteral("edName"));
    QVERIFY(target);
    if (typed)
        typeText(target, text);
    else
        target->setText(text);
    target->setSelection(selectionStart, selectionLength);
    putOnClipboard(clipboard);
    TEditMenu* menu = openEditMenu(target);
    QVERIFY(menu);
    QCOMPARE(enabledItems(menu), enabled);
    menu->close();
}

void TestControls::editMenuItemsDoTheirJob_data()
{
    // clang-format off
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("clipboard");
    // The field holds "Пётр Иванов", typed, before each row.
    QTest::newRow("undo") << "undo" << 0 << 0 << "" << "" << "" << "";
    QTest::newRow("cut") << "cut" << 0 << 5 << "" << "Иванов" << "" << "Пётр ";
    QTest::newRow("copy") << "copy" << 5 << 6 << "" << "Пётр Иванов" << "Иванов" << "Иванов";
    QTest::newRow("paste over a selection") << "paste" << 0 << 4 << "Павел" << "Павел Иванов" << "" << "Павел";
    QTest::newRow("paste of two lines") << "paste" << 0 << 4 << "Павел\nПетров" << "Павел Иванов" << "" << "Павел\nПетров";
    QTest::newRow("delete") << "delete" << 4 << 7 << "x" << "Пётр" << "" << "x";
    QTest::newRow("select all") << "selectAll" << 0 << 0 << "" << "Пётр Иванов" << "Пётр Иванов" << "";
    // clang-format on
}

// Each item, chosen from the open menu, does its job on the field.
void TestControls::editMenuItemsDoTheirJob()
{
    QFETCH(QString, item);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, clipboard);
    QLineEdit* target = field(QStringLiteral("fmInstall2"), QStringLiteral("edName"));
    QVERIFY(target);
    typeText(target, QStringLiteral("Пётр Иванов"));
    target->setSelection(selectionStart, selectionLength);
    putOnClipboard(clipboardBefore);
    TEditMenu* menu = openEditMenu(target);
    QVERIFY(menu);
    QAction* chosen = menu->findChild<QAction*>(item);
    QVERIFY(chosen);
    QVERIFY(chosen->isEnabled());
    // Chosen as the user chooses it: a click on the item.
    const QRect geometry = menu->actionGeometry(chosen);
    QTest::mouseMove(menu, geometry.center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, geometry.center());
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(target->text(), text);
    QCOMPARE(target->selectedText(), selected);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TestControls::editMenuUnderline_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("undo, disabled") << "undo" << false;
    QTest::newRow("cut") << "cut" << true;
    QTest::newRow("copy") << "copy" << true;
    QTest::newRow("paste") << "paste" << true;
    QTest::newRow("delete") << "delete" << true;
    QTest::newRow("select all") << "selectAll" << true;
}

// The menu's accelerators are underlined one point thick too: in black, or
// for a disabled item etched, a grey line with a white one a point below.
void TestControls::editMenuUnderline()
{
    QFETCH(QString, item);
    QFETCH(bool, enabled);
    QLineEdit* target = field(QStringLiteral("fmInstall2"), QStringLiteral("edName"));
    QVERIFY(target);
    target->setText(QStringLiteral("Пётр Иванов"));
    target->setSelection(0, 4);
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    TEditMenu* menu = openEditMenu(target);
    QVERIFY(menu);
    QAction* action = menu->findChild<QAction*>(item);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), enabled);
    const QString caption = action->text();
    const QImage marked = shot(menu);
    action->setText(withoutAccelerator(caption));
    const QImage plain = shot(menu);
    action->setText(caption);
    const int r = ratioOf(marked);
    QMap<QRgb, QRect> lines;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) != plain.pixel(x, y))
                lines[marked.pixel(x, y) & 0xffffffu] |= QRect(x, y, 1, 1);
        }
    }
    const QList<QRgb> colours =
        enabled ? QList<QRgb>{Black & 0xffffffu} : QList<QRgb>{Grey & 0xffffffu, White & 0xffffffu};
    QCOMPARE(lines.keys(), colours);
    for (const QRect& line : lines)
        QCOMPARE(line.height(), r);
    if (!enabled)
        QCOMPARE(lines.value(White & 0xffffffu).top(), lines.value(Grey & 0xffffffu).top() + r);
    menu->close();
}

// The edit menu reads as the install-state menu does: a popup menu with a
// name, listed among the windows while open, its items named by their
// texts without the "&", the lines as separators.
void TestControls::editMenuIsAccessible()
{
    QLineEdit* target = field(QStringLiteral("fmInstall2"), QStringLiteral("edName"));
    QVERIFY(target);
    TEditMenu* menu = openEditMenu(target);
    QVERIFY(menu);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::PopupMenu);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Правка"));
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* item = iface->child(i);
        names.append(item->role() == QAccessible::Separator ? QStringLiteral("-")
                                                            : item->text(QAccessible::Name));
    }
    QCOMPARE(names, (QStringList{"Отменить", "-", "Вырезать", "Копировать", "Вставить", "Удалить", "-",
                                 "Выделить все"}));
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    bool listed = false;
    for (int i = 0; i < application->childCount(); ++i)
        listed = listed || application->child(i) == iface;
    QVERIFY2(listed, "the open menu is not among the application's windows");
    menu->close();
}

void TestControls::multiLinePaste_data()
{
    // clang-format off
    QTest::addColumn<Paste>("how");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    // The field holds "АБ" with the cursor between the two letters and
    // `selected` letters after it selected; nothing pasted is an empty
    // clipboard.
    QTest::newRow("Ctrl+V, LF") << Paste::CtrlV << 0 << "Пётр\nИванов" << "АПётрБ";
    QTest::newRow("Ctrl+V, CR LF") << Paste::CtrlV << 0 << "Пётр\r\nИванов\r\n" << "АПётрБ";
    QTest::newRow("Ctrl+V, CR") << Paste::CtrlV << 0 << "Пётр\rИванов" << "АПётрБ";
    QTest::newRow("Ctrl+V, line separator") << Paste::CtrlV << 0 << QStringLiteral("Пётр\u2028Иванов") << "АПётрБ";
    QTest::newRow("Ctrl+V, a break first") << Paste::CtrlV << 0 << "\nИванов" << "АБ";
    QTest::newRow("Ctrl+V, one line") << Paste::CtrlV << 0 << "Пётр Иванов" << "АПётр ИвановБ";
    QTest::newRow("Shift+Insert") << Paste::ShiftInsert << 0 << "Пётр\nИванов" << "АПётрБ";
    QTest::newRow("the menu's paste") << Paste::Menu << 0 << "Пётр\nИванов" << "АПётрБ";
    QTest::newRow("Ctrl+V over a selection") << Paste::CtrlV << 1 << "Пётр\nИванов" << "АПётр";
    // A paste of nothing leaves the selection as it was.
    QTest::newRow("Ctrl+V, nothing, over a selection") << Paste::CtrlV << 1 << "" << "АБ";
    QTest::newRow("Shift+Insert, nothing, over a selection") << Paste::ShiftInsert << 1 << "" << "АБ";
    QTest::newRow("Ctrl+V, a break first, over a selection") << Paste::CtrlV << 1 << "\nИванов" << "АБ";
    // clang-format on
}

// A single-line field takes a pasted text up to its first line break, a
// paste of nothing leaves it as it was, and the licence page's one-line label
// then shows what it holds.
void TestControls::multiLinePaste()
{
    QFETCH(Paste, how);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    auto* customer = pages->fmInstall2();
    QLineEdit* target = field(QStringLiteral("fmInstall2"), QStringLiteral("edName"));
    QVERIFY(target);
    typeText(target, QStringLiteral("АБ"));
    QTest::keyClick(target, Qt::Key_Left);
    for (int i = 0; i < selected; ++i)
        QTest::keyClick(target, Qt::Key_Right, Qt::ShiftModifier);
    putOnClipboard(pasted);
    switch (how) {
    case Paste::CtrlV:
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    case Paste::ShiftInsert:
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Paste::Menu: {
        TEditMenu* menu = openEditMenu(target);
        QVERIFY(menu);
        menu->pasteItem()->trigger();
        menu->close();
        break;
    }
    default:
        QFAIL("unknown way of pasting");
    }
    QCOMPARE(target->text(), text);
    QTest::mouseClick(customer->btnNext, Qt::LeftButton);
    QCOMPARE(pages->page(u"fmInstall3")->findChild<TLabel*>(QStringLiteral("lbName"))->caption(), text);
}

BREVIX_TEST_MAIN(TestControls)
#include "tst_controls.moc"
