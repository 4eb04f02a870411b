// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "pages/ComponentTable.h"
#include "pages/UExit.h"
#include "pages/UInstall4.h"
#include "pages/UInstall5.h"
#include "pages/UInstallation.h"
#include "pages/UOnExit.h"
#include "widgets/TImage.h"
#include "widgets/TImageList.h"
#include "widgets/TLabel.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TTreeView.h"

#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>

#include <memory>

namespace {

// The list holds 176 nodes, numbered 0 to 175. The per-level counts checked in dataShape add up to
// the same figure: 1 + 7 + 63 + 98 + 7.
constexpr int NodeTotal = ComponentCount;

// Levels come from the test support's expectation, not from the component table. dataShape
// compares the two, so the helpers built on this one do not take their answer from the data under
// test.
int levelOf(int index)
{
    return expectedLevel(index);
}

// The list is flat and in pre-order, so a node has children exactly when the entry right after it
// lies deeper. Node 14 is the last of group 1 and is followed by group 15 at level 1, which gives
// false. The bound is tested first because node 175 has no next entry.
bool hasChildren(int index)
{
    return index + 1 < NodeTotal && levelOf(index + 1) > levelOf(index);
}

// The state image of every node before any command has run. Tests copy this list, change the
// entries a command should touch and compare the whole list, so a change to an unrelated node
// fails too.
QList<int> initialImages()
{
    QList<int> images;
    for (int i = 0; i < ComponentCount; ++i)
        images.append(expectedImage(i));
    return images;
}

// Silver is the transparent colour of the plain menu icons. Navy is looked for in the highlighted
// ones, to show that the right kind of picture was compared.
const QColor Silver(192, 192, 192);
const QColor Navy(10, 36, 106);

} // namespace

// Drives the component page through real mouse and key events and checks its tree, description
// label, state images and popup menu. Nodes are named by their flat pre-order index throughout,
// the same index that the component table and CurrentNodeIndex use. Mouse tests get a place from
// nodePoint and pass it to moveAndClick, so the column arithmetic stays in one spot. Each function
// ending in _data feeds rows to the test of the same name.
class TestComponents final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each data row.
    // Every row therefore starts with a new page set, a closed tree and the initial images.
    void init();
    void cleanup();

    void dataShape();
    void childrenPerGroup();
    void descriptionsFitTheLabel();
    void repeatedDescriptions_data();
    void repeatedDescriptions();

    void controls_data();
    void controls();
    void tabOrder();
    void imageList();
    void menuIcons();
    void treeSetUp();
    void firstShow();

    void selectingShowsDescription_data();
    void selectingShowsDescription();
    void plusSignSelects_data();
    void plusSignSelects();
    void collapsingAParentSelectsIt();
    void keyboardChangesDescription();
    void keypadStarSelectsEachNodeItExpands_data();
    void keypadStarSelectsEachNodeItExpands();
    void noInPlaceEditing();

    void commands_data();
    void commands();

    void menuOpening_data();
    void menuOpening();
    void menuOpensAtScreenPoint();
    void menuAtScreenEdgesKeepsClearOfPointer_data();
    void menuAtScreenEdgesKeepsClearOfPointer();
    void menuOpensOnIconWhenScrolledSideways_data();
    void menuOpensOnIconWhenScrolledSideways();
    void selectionKeysNeverOpenMenu();
    void unsetSelectionUsesRootLevel();
    void menuChoiceChangesNode();

    void menuItems();
    void menuSizes();
    void drawStateItem_data();
    void drawStateItem();
    void drawSeparators_data();
    void drawSeparators();

    void backAndForthKeepsEverything();
    void installShowsProgress();
    void cancelAsks_data();
    void cancelAsks();

private:
    QPoint nodePoint(int index, int dx);
    void moveAndClick(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton);
    ModalAnswer answer(Answer how);

    // Owns the pages. The page pointer below is borrowed from it and is valid only between init
    // and cleanup.
    std::unique_ptr<PageRegistry> pages;
    TfmInstall5* page = nullptr;
};

void TestComponents::init()
{
    pages = std::make_unique<PageRegistry>();
    stopTimers(*pages);
    page = pages->fmInstall5();
}

void TestComponents::cleanup()
{
    // The borrowed pointer is cleared before its owner destroys the page, so it never dangles.
    page = nullptr;
    pages.reset();
    // Checked after every test, so a window that outlives its page set is reported by the test
    // that left it and does not disturb the focus or window checks of the next one.
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

// A point on the row of node `index`, `dx` pixels right of its level's indent.
QPoint TestComponents::nodePoint(int index, int dx)
{
    QTreeWidgetItem* node = page->treeNode(index);
    // Tests ask for nodes under closed parents, such as node 156 on a fresh tree. The row has to
    // be brought into view before its rectangle is read, because visualItemRect is empty for a
    // hidden item and its y changes with scrolling.
    scrollIntoView(page->TreeView1, node);
    const QRect row = page->TreeView1->visualItemRect(node);
    // Each level is indented by 36 pixels. Counted from there, dx 0 to 35 is the cell of the plus
    // box, the 33 pixel wide icon takes 36 to 68, and the text follows from 69. Level 2 with dx 52
    // gives x = 124, the middle of the icon. The sideways scroll position is not added.
    return QPoint(36 * page->nodeLevel(index) + dx, row.center().y());
}

void TestComponents::moveAndClick(const QPoint& pos, Qt::MouseButton button)
{
    // An item view receives its mouse events on the viewport, and nodePoint returns viewport
    // coordinates. Events sent to the tree widget itself would be offset by its frame.
    QWidget* viewport = page->TreeView1->viewport();
    // The cursor moves there from elsewhere, so that the tree sees it move.
    QTest::mouseMove(viewport, pos + QPoint(1, 1));
    QTest::mouseMove(viewport, pos);
    QTest::mouseClick(viewport, button, {}, pos);
}

// Call this before the action that raises the question, because a modal dialog holds up the click
// that opens it. The caller keeps the returned object until that action is over. The lambda
// captures by value since it runs after this function has returned.
ModalAnswer TestComponents::answer(Answer how)
{
    TfmOnExit* question = pages->fmOnExit();
    return answerModal(question, [question, how] { answerQuestion(question, how); });
}

void TestComponents::dataShape()
{
    const std::vector<ComponentEntry>& table = componentTable();
    // The size comes first: a failed QCOMPARE leaves the function, so the loops below never index
    // past a short table.
    QCOMPARE(int(table.size()), NodeTotal);
    QMap<int, int> perLevel;
    for (int i = 0; i < NodeTotal; ++i) {
        const ComponentEntry& entry = table[i];
        QCOMPARE(entry.level, expectedLevel(i));
        QCOMPARE(entry.image, expectedImage(i));
        ++perLevel[entry.level];
        QVERIFY(!entry.text.trimmed().isEmpty());
        QVERIFY(!entry.description.trimmed().isEmpty());
        // Lines are separated by a carriage return, so two separators mean three lines, the number
        // that descriptionsFitTheLabel makes room for.
        QVERIFY2(entry.description.count(QLatin1Char('\r')) <= 2, qPrintable(entry.text));
        // Finds an escape that was stored as a backslash and a letter instead of a real carriage
        // return. Such a text would pass the count above and show the two characters on screen.
        QVERIFY2(!entry.description.contains(QLatin1String("\\r")), qPrintable(entry.text));
    }
    QCOMPARE(perLevel, (QMap<int, int>{{0, 1}, {1, 7}, {2, 63}, {3, 98}, {4, 7}}));

    // In this table a node with children normally has image 0 and a leaf has another one. The two
    // lists pin down the exceptions by index, so an image moved to a neighbouring row is noticed.
    // Node 17 among them is the branch with image 1 that the command tests use.
    QList<int> nonZeroParents;
    QList<int> childlessZero;
    for (int i = 0; i < NodeTotal; ++i) {
        if (hasChildren(i) && table[i].image != 0)
            nonZeroParents.append(i);
        if (!hasChildren(i) && table[i].image == 0)
            childlessZero.append(i);
    }
    QCOMPARE(nonZeroParents, (QList<int>{17, 48, 53, 70, 83, 90, 103, 105, 110, 119, 135, 155}));
    QCOMPARE(childlessZero, QList<int>{109});
}

void TestComponents::childrenPerGroup()
{
    QList<int> children;
    for (int i = 0; i < NodeTotal; ++i) {
        // Only the groups at level 1 are counted; the root and everything deeper is passed over.
        if (levelOf(i) != 1)
            continue;
        int count = 0;
        // Walks from the group to the next node of level 1 or less, which is where its branch
        // ends, and counts only level 2. Deeper nodes are stepped over but do not stop the walk.
        for (int j = i + 1; j < NodeTotal && levelOf(j) > 1; ++j)
            count += levelOf(j) == 2;
        children.append(count);
    }
    // The seven counts add up to 63, the number of level 2 nodes found in dataShape.
    QCOMPARE(children, (QList<int>{5, 6, 8, 10, 8, 24, 2}));

    // The tree built from the list has the same shape.
    QTreeWidgetItem* root = page->TreeView1->topLevelItem(0);
    // topLevelItem returns null for an empty tree, so the count is checked before root is used.
    QCOMPARE(page->TreeView1->topLevelItemCount(), 1);
    QCOMPARE(root->childCount(), 7);
    QList<int> built;
    for (int i = 0; i < root->childCount(); ++i)
        built.append(root->child(i)->childCount());
    QCOMPARE(built, children);
}

void TestComponents::descriptionsFitTheLabel()
{
    // Three lines without word wrap: every line must fit the label's width.
    const QFontMetrics metrics(page->Label1->font());
    // Each line is measured on its own, since the label breaks only at the carriage returns. On
    // failure the message is the line that is too wide.
    for (const ComponentEntry& entry : componentTable()) {
        for (const QString& line : entry.description.split(QLatin1Char('\r')))
            QVERIFY2(metrics.horizontalAdvance(line) <= page->Label1->width(), qPrintable(line));
    }
    // The label is 43 pixels high according to controls_data. A font height of 14 needs 42 and
    // fits, while 15 would need 45 and fail.
    QVERIFY(3 * metrics.height() <= page->Label1->height());
}

// Rows whose description is meant to equal that of an earlier row. Listing them keeps an intended
// repetition apart from a copying mistake.
void TestComponents::repeatedDescriptions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("original");
    QTest::newRow("130 = 125") << 130 << 125;
    QTest::newRow("131 = 126") << 131 << 126;
    QTest::newRow("132 = 127") << 132 << 127;
    QTest::newRow("133 = 128") << 133 << 128;
    QTest::newRow("136 = 125") << 136 << 125;
    QTest::newRow("137 = 127") << 137 << 127;
}

void TestComponents::repeatedDescriptions()
{
    QFETCH(int, row);
    QFETCH(int, original);
    const std::vector<ComponentEntry>& table = componentTable();
    QCOMPARE(table[row].description, table[original].description);
    // The entry just before must differ. Otherwise a run of identical texts would satisfy the
    // comparison above as well. This needs a row number of at least 1.
    QVERIFY(table[row].description != table[row - 1].description);
}

void TestComponents::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");

    QTest::newRow("Image1") << "Image1" << QRect(-2, -1, 595, 377) << true;
    QTest::newRow("TreeView1") << "TreeView1" << QRect(177, 13, 415, 260) << true;
    QTest::newRow("Label1") << "Label1" << QRect(178, 302, 406, 43) << true;
    QTest::newRow("btnNext") << "btnNext" << QRect(508, 379, 82, 25) << true;
    QTest::newRow("btnBack") << "btnBack" << QRect(420, 379, 82, 25) << true;
    QTest::newRow("btnHelp") << "btnHelp" << QRect(182, 379, 82, 25) << true;
    QTest::newRow("btnCancel") << "btnCancel" << QRect(270, 379, 82, 25) << true;
    // Adds twelve rows, img1 and img1a up to img6 and img6a. These icon holders share one
    // rectangle at the origin and must stay hidden, as they would otherwise cover the page's
    // corner.
    for (int i = 1; i <= 6; ++i) {
        for (const char* suffix : {"", "a"}) {
            const QString name = QStringLiteral("img%1%2").arg(i).arg(QLatin1String(suffix));
            QTest::newRow(qPrintable(name)) << name << QRect(0, 0, 25, 17) << false;
        }
    }
}

void TestComponents::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);

    // isVisible is true only when the window itself is on screen, so the page is shown before the
    // expected visibility is compared.
    BREVIX_CHECKED(showPage(page));
    const QList<QWidget*> found = page->findChildren<QWidget*>(name);
    // findChildren searches the whole subtree, so one hit proves both that the control exists and
    // that its name is unique on the page.
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->geometry(), geometry);
    QCOMPARE(found.first()->isVisible(), shown);
}

void TestComponents::tabOrder()
{
    QCOMPARE(page->btnNext->text(), QStringLiteral("Ус&тановить"));
    QVERIFY(page->btnNext->isDefault());
    QCOMPARE(page->btnBack->text(), QStringLiteral("<< &Назад"));
    QCOMPARE(page->btnHelp->text(), QStringLiteral("&Справка"));
    QCOMPARE(page->btnCancel->text(), QStringLiteral("Отмена"));

    BREVIX_CHECKED(showPage(page));
    QCOMPARE(QApplication::focusWidget(), page->btnNext);
    QStringList order;
    QWidget* widget = page->btnNext;
    // The focus chain is a ring that also holds hidden widgets and ones the Tab key skips, hence
    // the filter. The test comes at the end of the loop because the walk starts on the widget that
    // also ends it.
    do {
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisible())
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != page->btnNext);
    // Unnamed widgets in the chain, such as internal parts of a control, are no part of the page's
    // own order.
    order.removeAll(QString());
    QCOMPARE(order, (QStringList{"btnNext", "btnBack", "btnHelp", "btnCancel", "TreeView1"}));
}

void TestComponents::imageList()
{
    TImageList* list = page->ImageList1;
    QCOMPARE(list->objectName(), QStringLiteral("ImageList1"));
    QCOMPARE(list->count(), 5);
    for (int i = 0; i < 5; ++i) {
        // The bitmap is read again from the resources to serve as the reference, since its fuchsia
        // pixels can no longer be recognised once they have become transparent.
        const QImage source(QStringLiteral(":/images/state%1.bmp").arg(i));
        const QImage image = list->pixmap(i).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(33, 16));
        int masked = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 33; ++x) {
                const bool fuchsia = source.pixelColor(x, y).rgb() == qRgb(255, 0, 255);
                const bool clear = qAlpha(image.pixel(x, y)) == 0;
                // Image 0 is opaque; the others are masked by their fuchsia pixels.
                QCOMPARE(clear, i > 0 && fuchsia);
                masked += clear;
            }
        }
        // Without this count the pixel comparison would also pass for a bitmap that has no fuchsia
        // at all.
        if (i > 0)
            QVERIFY2(masked > 0, "a state image with nothing to let the tree show through");
    }
}

void TestComponents::menuIcons()
{
    QCOMPARE(page->Image1->picture().pixelColor(1, 1), Silver);
    for (int i = 0; i < 6; ++i) {
        // The two icon sets differ in this on purpose: a plain icon lets the item's fill through
        // its silver, while a highlighted icon is drawn with its own background. drawStateItem
        // relies on the difference.
        QVERIFY(page->MenuIcons[i]->isTransparent());
        QCOMPARE(page->MenuIcons[i]->transparentColor(), Silver);
        QVERIFY(!page->HighlightedMenuIcons[i]->isTransparent());
        QVERIFY(!page->MenuIcons[i]->picture().isNull());
        QVERIFY(!page->HighlightedMenuIcons[i]->picture().isNull());
    }
}

void TestComponents::treeSetUp()
{
    TTreeView* tree = page->TreeView1;
    // The offsets in nodePoint and in the menu tests are built on the indent of 36 and the icon
    // size of 33 by 16. If either changes, those numbers have to follow.
    QCOMPARE(tree->indentation(), 36);
    QCOMPARE(tree->iconSize(), QSize(33, 16));
    QVERIFY(tree->rootIsDecorated());
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(tree->images(), page->ImageList1);
    QCOMPARE(page->nodeCount(), NodeTotal);
    const std::vector<ComponentEntry>& table = componentTable();
    for (int i = 0; i < NodeTotal; ++i) {
        QTreeWidgetItem* node = page->treeNode(i);
        QCOMPARE(node->text(0), table[i].text);
        QCOMPARE(page->nodeLevel(i), levelOf(i));
        QCOMPARE(page->componentImage(i), expectedImage(i));
        // Pixmaps are compared as images, so this looks at the pixels shown and not merely at
        // which index the node claims to have.
        QCOMPARE(node->icon(0).pixmap(33, 16).toImage(),
                 page->ImageList1->pixmap(page->componentImage(i)).toImage());
        QVERIFY(!node->flags().testFlag(Qt::ItemIsEditable));
    }
    // Flat order is pre-order.
    QTreeWidgetItemIterator it(tree);
    // The iterator visits closed branches too, so the comparison covers nodes that are not on
    // screen. The order matters because every command on a branch works on a range of flat
    // indexes.
    for (int i = 0; *it; ++it, ++i)
        QCOMPARE(*it, page->treeNode(i));
}

void TestComponents::firstShow()
{
    BREVIX_CHECKED(showPage(page));
    for (int i = 0; i < NodeTotal; ++i)
        QVERIFY(!page->treeNode(i)->isExpanded());
    QTreeWidgetItem* root = page->treeNode(0);
    // No row below the root means that the root is the only one showing.
    QCOMPARE(page->TreeView1->itemBelow(root), nullptr);
    QVERIFY(page->TreeView1->visualItemRect(root).isValid());
    QVERIFY(page->Label1->caption().isEmpty());
    QCOMPARE(page->CurrentNode, nullptr);
    // Index 0 is also the root's index, so it does not tell whether something is selected. A null
    // CurrentNode does.
    QCOMPARE(page->CurrentNodeIndex, 0);
    QCOMPARE(page->LastMouseX, 0);
    QCOMPARE(page->LastMouseY, 0);
    QCOMPARE(pages->title().text(), QStringLiteral("Telvaro Brevix 2000: выбор компонентов"));
}

void TestComponents::selectingShowsDescription_data()
{
    // The second column names the node whose description is expected. It differs from the first
    // where the table repeats a text: node 130 must show the text of 125.
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("described");
    QTest::newRow("root") << 0 << 0;
    QTest::newRow("a group") << 15 << 15;
    QTest::newRow("125") << 125 << 125;
    QTest::newRow("130 repeats 125") << 130 << 125;
    QTest::newRow("137 repeats 127") << 137 << 127;
    QTest::newRow("a level-4 node") << 156 << 156;
    QTest::newRow("the last node") << 175 << 175;
}

void TestComponents::selectingShowsDescription()
{
    QFETCH(int, node);
    QFETCH(int, described);

    BREVIX_CHECKED(showPage(page));
    // A click on the text selects the node and does not open the menu.
    moveAndClick(nodePoint(node, 36 + 33 + 20));
    QCOMPARE(page->TreeView1->currentItem(), page->treeNode(node));
    QVERIFY(page->treeNode(node)->isSelected());
    QCOMPARE(page->CurrentNode, page->treeNode(node));
    QCOMPARE(page->CurrentNodeIndex, node);
    QCOMPARE(page->Label1->caption(), componentTable()[described].description);
    // The table separates lines by carriage returns and the caption keeps them, while the text
    // that is drawn has line feeds in their place.
    QCOMPARE(page->Label1->drawnText(),
             QString(componentTable()[described].description).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QVERIFY(!page->RxPopupMenu1->isVisible());
}

void TestComponents::plusSignSelects_data()
{
    // One branch from each of the levels 0 to 3, since the plus box moves 36 pixels to the right
    // with every level.
    QTest::addColumn<int>("node");
    QTest::newRow("the root") << 0;
    QTest::newRow("a group") << 77;
    QTest::newRow("a level-2 branch") << 3;
    QTest::newRow("a level-3 branch") << 83;
}

void TestComponents::plusSignSelects()
{
    QFETCH(int, node);

    BREVIX_CHECKED(showPage(page));
    // Make the node visible without selecting anything.
    QTreeWidgetItem* item = page->treeNode(node);
    // Opens every ancestor but not the node itself. This is done by code and not by clicks,
    // because a click on a plus box would already select a node.
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    QVERIFY(!item->isExpanded());
    QCOMPARE(page->CurrentNode, nullptr);

    // The plus box sits in the middle of the indent cell left of the node.
    const QPoint box = nodePoint(node, 18);
    // Makes sure that the point really hits the plus box, so that a failure below is about the
    // selection and not about a missed click.
    QCOMPARE(page->TreeView1->buttonAt(box), item);
    moveAndClick(box);
    QVERIFY(item->isExpanded());
    QCOMPARE(page->CurrentNode, item);
    QCOMPARE(page->CurrentNodeIndex, node);
    QCOMPARE(page->Label1->caption(), componentTable()[node].description);
    QVERIFY(!page->RxPopupMenu1->isVisible());

    // The point is worked out again because opening the branch may have scrolled the tree.
    moveAndClick(nodePoint(node, 18));
    QVERIFY(!item->isExpanded());
    QCOMPARE(page->CurrentNode, item);
}

void TestComponents::collapsingAParentSelectsIt()
{
    BREVIX_CHECKED(showPage(page));
    // Opens the root, then group 1, then clicks the text of node 2. The order is fixed, as each
    // row appears only once its parent is open. The offset 76 lies beyond the icon's last pixel at
    // 68, so no menu comes up.
    moveAndClick(nodePoint(0, 18));
    moveAndClick(nodePoint(1, 18));
    moveAndClick(nodePoint(2, 36 + 40));
    QCOMPARE(page->CurrentNodeIndex, 2);
    // Collapsing the group that holds the selection moves it to the group.
    moveAndClick(nodePoint(1, 18));
    QVERIFY(!page->treeNode(1)->isExpanded());
    QCOMPARE(page->CurrentNodeIndex, 1);
    QCOMPARE(page->Label1->caption(), componentTable()[1].description);
}

void TestComponents::keyboardChangesDescription()
{
    BREVIX_CHECKED(showPage(page));
    page->TreeView1->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), page->TreeView1);
    // Focus arriving by the keyboard selects the first node.
    QCOMPARE(page->CurrentNode, page->treeNode(0));
    QVERIFY(page->treeNode(0)->isSelected());
    // On a closed node the right arrow opens it and leaves the selection where it is, so the root
    // is still current when the down arrow follows.
    QTest::keyClick(page->TreeView1, Qt::Key_Right);
    QVERIFY(page->treeNode(0)->isExpanded());
    QTest::keyClick(page->TreeView1, Qt::Key_Down);
    QCOMPARE(page->CurrentNodeIndex, 1);
    QCOMPARE(page->Label1->caption(), componentTable()[1].description);
    QTest::keyClick(page->TreeView1, Qt::Key_Down);
    // Group 1 is still closed, so the next visible row after it is group 15; nodes 2 to 14 are
    // skipped.
    QCOMPARE(page->CurrentNodeIndex, 15);
    QVERIFY(page->treeNode(15)->isSelected());
}

void TestComponents::keypadStarSelectsEachNodeItExpands_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("startExpanded");
    QTest::newRow("the root") << 0 << false;
    QTest::newRow("a group") << 77 << false;
    QTest::newRow("an open group") << 77 << true;
    QTest::newRow("a level-3 branch") << 83 << false;
    QTest::newRow("a leaf") << 2 << false;
}

void TestComponents::keypadStarSelectsEachNodeItExpands()
{
    QFETCH(int, start);
    QFETCH(bool, startExpanded);

    BREVIX_CHECKED(showPage(page));
    QTreeWidgetItem* first = page->treeNode(start);
    for (QTreeWidgetItem* parent = first->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    // Lets the same steps cover a branch that is already open, where just the closed nodes inside
    // it are left to visit.
    first->setExpanded(startExpanded);
    page->TreeView1->setFocus(Qt::TabFocusReason);
    page->TreeView1->setCurrentItem(first);
    QCOMPARE(page->CurrentNodeIndex, start);

    // The branch's nodes with children that are still closed, in order:
    // each is selected, and so described, before it opens. The selection
    // is on the first already.
    const int level = page->nodeLevel(start);
    // Worked out before the key is pressed, because it depends on which nodes are closed at that
    // moment.
    QList<int> expected;
    int end = start + 1;
    // Moves end one past the last descendant: the branch stops at the first node that is not
    // deeper than its start. From the root it reaches 176, and for leaf 2 it stays at 3 or
    // wherever the first node of level 2 or less follows.
    while (end < page->nodeCount() && page->nodeLevel(end) > level)
        ++end;
    // Begins after the start node, which is current already and therefore sends no change signal.
    for (int i = start + 1; i < end; ++i) {
        if (page->treeNode(i)->childCount() > 0 && !page->treeNode(i)->isExpanded())
            expected.append(i);
    }
    QList<int> selected;
    const QMetaObject::Connection watch =
        connect(page->TreeView1, &QTreeWidget::currentItemChanged, this, [&](QTreeWidgetItem* node) {
            // A failing check inside the lambda returns from the lambda alone. The failure is
            // recorded and the node is not appended, but the test goes on to the comparisons after
            // the key press.
            QVERIFY(node && !node->isExpanded());
            QCOMPARE(page->treeNode(page->CurrentNodeIndex), node);
            QCOMPARE(page->Label1->caption(), componentTable()[page->CurrentNodeIndex].description);
            selected.append(page->CurrentNodeIndex);
        });
    // The lambda refers to local variables, and a failed check can leave the function at several
    // points. The guard cuts the connection on each of these ways out, before cleanup destroys the
    // tree.
    const auto unwatch = qScopeGuard([&watch] { disconnect(watch); });

    QTest::keyClick(page->TreeView1, Qt::Key_Asterisk, Qt::KeypadModifier);
    QCOMPARE(selected, expected);
    // Inside the branch a node must be open exactly when it has children; a leaf is never reported
    // as expanded.
    for (int i = start; i < end; ++i)
        QCOMPARE(page->treeNode(i)->isExpanded(), page->treeNode(i)->childCount() > 0);
    // With nothing left to open, as for a leaf, the selection stays where it started.
    const int last = expected.isEmpty() ? start : expected.last();
    QCOMPARE(page->CurrentNodeIndex, last);
    QVERIFY(page->treeNode(last)->isSelected());
    QCOMPARE(page->Label1->caption(), componentTable()[last].description);
    // Nothing outside the branch opened.
    for (int i = end; i < page->nodeCount(); ++i) {
        // The ancestors were opened above and lie before the start, so the check begins at the end
        // of the branch. From the root there is nothing left to check.
        if (page->nodeLevel(i) <= level)
            QVERIFY(!page->treeNode(i)->isExpanded());
    }
}

void TestComponents::noInPlaceEditing()
{
    BREVIX_CHECKED(showPage(page));
    const QPoint text = nodePoint(0, 36 + 33 + 20);
    moveAndClick(text);
    QWidget* viewport = page->TreeView1->viewport();
    // Tries the usual ways into an item editor one after the other: a double click, a further
    // click on the selected item, F2 and plain typing.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, text);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, text);
    QTest::keyClick(page->TreeView1, Qt::Key_F2);
    QTest::keyClicks(page->TreeView1, QStringLiteral("xyz"));
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // Looks for an editor that was created without receiving the focus, which the check before it
    // would not see.
    QVERIFY(page->TreeView1->findChildren<QLineEdit*>().isEmpty());
    QCOMPARE(page->treeNode(0)->text(0), componentTable()[0].text);
}

// Two things vary between commands: how far they reach and what they set. N2 and N5 cover the
// whole branch, the others just the node. N1 also depends on the node: it gives image 0 to a node
// with children and image 3 to a leaf, while N2 gives 3 throughout.
void TestComponents::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("lastChanged");
    QTest::addColumn<int>("image");

    // What each command gives the selected node, or the node and its branch
    // (nodes node .. lastChanged); -1: no node selected, nothing changes.
    // Root 0 spans the whole tree, group 1 ends at its last leaf 14, node 4
    // is a leaf, and group 17 (image 1) ends at 20.
    QTest::newRow("N1 on root") << "N1" << 0 << 0 << 0;
    QTest::newRow("N1 on group") << "N1" << 1 << 1 << 0;
    QTest::newRow("N1 on group's last leaf") << "N1" << 14 << 14 << 3;
    QTest::newRow("N1 on leaf") << "N1" << 4 << 4 << 3;
    QTest::newRow("N1 on branch with image 1") << "N1" << 17 << 17 << 0;
    QTest::newRow("N1 on unset") << "N1" << -1 << -1 << 0;
    QTest::newRow("N2 on root") << "N2" << 0 << 175 << 3;
    QTest::newRow("N2 on group") << "N2" << 1 << 14 << 3;
    QTest::newRow("N2 on group's last leaf") << "N2" << 14 << 14 << 3;
    QTest::newRow("N2 on leaf") << "N2" << 4 << 4 << 3;
    QTest::newRow("N2 on branch with image 1") << "N2" << 17 << 20 << 3;
    QTest::newRow("N2 on unset") << "N2" << -1 << -1 << 3;
    QTest::newRow("N4 on root") << "N4" << 0 << 0 << 4;
    QTest::newRow("N4 on group") << "N4" << 1 << 1 << 4;
    QTest::newRow("N4 on group's last leaf") << "N4" << 14 << 14 << 4;
    QTest::newRow("N4 on leaf") << "N4" << 4 << 4 << 4;
    QTest::newRow("N4 on branch with image 1") << "N4" << 17 << 17 << 4;
    QTest::newRow("N4 on unset") << "N4" << -1 << -1 << 4;
    QTest::newRow("N5 on root") << "N5" << 0 << 175 << 4;
    QTest::newRow("N5 on group") << "N5" << 1 << 14 << 4;
    QTest::newRow("N5 on group's last leaf") << "N5" << 14 << 14 << 4;
    QTest::newRow("N5 on leaf") << "N5" << 4 << 4 << 4;
    QTest::newRow("N5 on branch with image 1") << "N5" << 17 << 20 << 4;
    QTest::newRow("N5 on unset") << "N5" << -1 << -1 << 4;
    QTest::newRow("N7 on root") << "N7" << 0 << 0 << 1;
    QTest::newRow("N7 on group") << "N7" << 1 << 1 << 1;
    QTest::newRow("N7 on group's last leaf") << "N7" << 14 << 14 << 1;
    QTest::newRow("N7 on leaf") << "N7" << 4 << 4 << 1;
    QTest::newRow("N7 on branch with image 1") << "N7" << 17 << 17 << 1;
    QTest::newRow("N7 on unset") << "N7" << -1 << -1 << 1;
    QTest::newRow("N9 on root") << "N9" << 0 << 0 << 2;
    QTest::newRow("N9 on group") << "N9" << 1 << 1 << 2;
    QTest::newRow("N9 on group's last leaf") << "N9" << 14 << 14 << 2;
    QTest::newRow("N9 on leaf") << "N9" << 4 << 4 << 2;
    QTest::newRow("N9 on branch with image 1") << "N9" << 17 << 17 << 2;
    QTest::newRow("N9 on unset") << "N9" << -1 << -1 << 2;
}

void TestComponents::commands()
{
    QFETCH(QString, command);
    QFETCH(int, node);
    QFETCH(int, lastChanged);
    QFETCH(int, image);

    QList<int> expected = initialImages();
    // Applies the command's effect to the expected list. N2 on group 1 changes entries 1 to 14.
    // For node -1 the condition fails at once and the list stays as it was.
    for (int i = node; i >= 0 && i <= lastChanged; ++i)
        expected[i] = image;

    BREVIX_CHECKED(showPage(page));
    QCOMPARE(componentImages(page), initialImages());
    // For -1 the page is left as first shown, with no current node, which is the case where
    // commands must do nothing.
    if (node >= 0) {
        page->TreeView1->setCurrentItem(page->treeNode(node));
        QCOMPARE(page->CurrentNodeIndex, node);
    }
    // The command is found by its object name and triggered directly, so this test covers its
    // effect without the menu being open. menuChoiceChangesNode covers the way through the menu.
    QAction* item = page->findChild<QAction*>(command);
    QVERIFY(item);
    item->trigger();
    QCOMPARE(componentImages(page), expected);
    // componentImages reports the page's record of the states. The icons are compared as well,
    // since the record and the tree could drift apart.
    for (int i = 0; i < NodeTotal; ++i) {
        QCOMPARE(page->treeNode(i)->icon(0).pixmap(33, 16).toImage(),
                 page->ImageList1->pixmap(expected[i]).toImage());
        QCOMPARE(page->treeNode(i)->data(0, Qt::DecorationRole).isValid(), true);
    }
}

void TestComponents::menuOpening_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("dx");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");

    // One node per level; dx is counted from 36 * level.
    const QList<QPair<int, int>> levels = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {80, 4}};
    // The menu opens strictly between 36 and 69, so from 37 to 68. The rows sit on both sides of
    // each limit. For node 80 at level 4, which starts at 4 * 36 = 144, that is x from 181 to 212.
    for (const auto& [node, level] : levels) {
        QTest::addRow("level %d: first pixel of the cell", level) << node << 36 << Qt::LeftButton << false;
        QTest::addRow("level %d: first pixel inside", level) << node << 37 << Qt::LeftButton << true;
        QTest::addRow("level %d: middle of the icon", level) << node << 52 << Qt::LeftButton << true;
        QTest::addRow("level %d: last pixel inside", level) << node << 68 << Qt::LeftButton << true;
        QTest::addRow("level %d: first pixel after", level) << node << 69 << Qt::LeftButton << false;
        QTest::addRow("level %d: on the text", level) << node << 90 << Qt::LeftButton << false;
        QTest::addRow("level %d: icon, right button", level) << node << 52 << Qt::RightButton << false;
        QTest::addRow("level %d: icon, middle button", level) << node << 52 << Qt::MiddleButton << false;
    }
}

void TestComponents::menuOpening()
{
    QFETCH(int, node);
    QFETCH(int, dx);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);

    BREVIX_CHECKED(showPage(page));
    const QPoint at = nodePoint(node, dx);
    moveAndClick(at, button);
    // The position is recorded for every button, including clicks that open nothing.
    QCOMPARE(page->LastMouseX, at.x());
    QCOMPARE(page->LastMouseY, at.y());
    // The selection is compared for the left button alone; for the others the rows state just that
    // no menu opens.
    if (button == Qt::LeftButton) {
        QCOMPARE(page->CurrentNodeIndex, node);
        QCOMPARE(page->Label1->caption(), componentTable()[node].description);
    }
    QCOMPARE(page->RxPopupMenu1->isVisible(), opens);
    if (opens) {
        // The point is counted from the corner of the window frame, not from the client area, plus
        // the tree's place in the page, the click and a fixed (5, 23). With the frame at (100,
        // 100), the tree at (177, 13) and a click at (52, 8), the menu opens at (334, 144).
        const QPoint expected = page->frameGeometry().topLeft() + page->TreeView1->pos() + at + QPoint(5, 23);
        QCOMPARE(page->RxPopupMenu1->pos(), expected);
        QCOMPARE(page->RxPopupMenu1->highlighted(), -1);
        // Closes the menu without a choice, which also keeps an open popup from reaching cleanup.
        QTest::keyClick(page->RxPopupMenu1, Qt::Key_Escape);
        QVERIFY(!page->RxPopupMenu1->isVisible());
    }
    // Choosing nothing changes nothing.
    QCOMPARE(componentImages(page), initialImages());
}

void TestComponents::menuOpensAtScreenPoint()
{
    BREVIX_CHECKED(showPage(page));
    // Moving the page shows that the menu follows the window. With the frame at x = 31 and the
    // click at x = 40, its left edge is 31 + 177 + 40 + 5 = 253.
    page->move(31, 47);
    const QPoint at = nodePoint(0, 40);
    moveAndClick(at);
    QVERIFY(page->RxPopupMenu1->isVisible());
    const QRect frame = page->frameGeometry();
    QCOMPARE(page->RxPopupMenu1->pos(),
             QPoint(frame.x() + 177 + page->LastMouseX + 5, frame.y() + 13 + page->LastMouseY + 23));
    page->RxPopupMenu1->close();
}

void TestComponents::menuAtScreenEdgesKeepsClearOfPointer_data()
{
    // Where on the screen the root's icon is clicked: near the named edges.
    QTest::addColumn<Qt::Alignment>("where");
    // The values are wrapped in Qt::Alignment because a combined flag has to match the column's
    // type exactly for QFETCH to read it.
    QTest::newRow("middle") << Qt::Alignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("right edge") << Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("bottom edge") << Qt::Alignment(Qt::AlignHCenter | Qt::AlignBottom);
    QTest::newRow("left edge") << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("top edge") << Qt::Alignment(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("bottom right corner") << Qt::Alignment(Qt::AlignRight | Qt::AlignBottom);
    QTest::newRow("top right corner") << Qt::Alignment(Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("bottom left corner") << Qt::Alignment(Qt::AlignLeft | Qt::AlignBottom);
    QTest::newRow("top left corner") << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop);
}

void TestComponents::menuAtScreenEdgesKeepsClearOfPointer()
{
    QFETCH(Qt::Alignment, where);

    BREVIX_CHECKED(showPage(page));
    const QRect screen = page->screen()->geometry();
    QWidget* viewport = page->TreeView1->viewport();
    const QPoint icon = nodePoint(0, 52);
    // The page moved so that the root's icon lies 10 pixels from a right or
    // bottom edge, or the page itself at a left or top edge.
    QPoint pointer = screen.center();
    if (where & Qt::AlignRight)
        pointer.setX(screen.right() - 10);
    if (where & Qt::AlignBottom)
        pointer.setY(screen.bottom() - 10);
    // Shifts the page by the distance between where the icon should be and where it is now. For a
    // left or top edge the page's own corner is then put on the edge instead.
    QPoint to = page->pos() + pointer - viewport->mapToGlobal(icon);
    if (where & Qt::AlignLeft)
        to.setX(screen.left());
    if (where & Qt::AlignTop)
        to.setY(screen.top());
    page->move(to);
    // Read again after the move, because the left and top cases override the place first asked
    // for.
    pointer = viewport->mapToGlobal(icon);
    QVERIFY(screen.contains(pointer));

    moveAndClick(icon);
    TRxPopupMenu* menu = page->RxPopupMenu1;
    QVERIFY(menu->isVisible());
    const QRect opened = menu->geometry();
    const QPoint point = page->frameGeometry().topLeft() + page->TreeView1->pos() + icon + QPoint(5, 23);
    QVERIFY2(screen.contains(opened), "the menu does not lie on the screen");
    // Where it fits, the menu opens at its point; where it does not, it
    // opens to the left of it or above it, and then never under the pointer.
    const bool fitsRight = point.x() + opened.width() <= screen.right() + 1;
    // The 1 is added because QRect's right and bottom name the last pixel inside. On a screen with
    // rows 0 to 767, a menu 168 high at y = 600 ends on row 767 and still fits: 768 <= 768.
    const bool fitsBelow = point.y() + opened.height() <= screen.bottom() + 1;
    if (fitsRight)
        QCOMPARE(opened.left(), point.x());
    else
        QVERIFY(opened.right() < qMin(point.x(), pointer.x()));
    if (fitsBelow)
        QCOMPARE(opened.top(), point.y());
    else
        QVERIFY(opened.bottom() < qMin(point.y(), pointer.y()));
    // Ties the outcome to the row's name. If the page were placed so that an edge did not matter,
    // the checks above would pass without testing the flip.
    QCOMPARE(fitsRight, !(where & Qt::AlignRight));
    QCOMPARE(fitsBelow, !(where & Qt::AlignBottom));
    QCOMPARE(menu->itemAt(menu->mapFromGlobal(pointer)), -1);
    QCOMPARE(menu->highlighted(), -1);

    // A second click where the first was, as of a double click, changes
    // nothing. Outside the menu it closes the menu; where the menu opens at
    // its point, the classic frame puts the first click one pixel inside the
    // menu's top edge, on no item, and the menu stays.
    const bool onTheMenu = menu->rect().contains(menu->mapFromGlobal(pointer));
    QCOMPARE(onTheMenu, fitsBelow && fitsRight);
    // The click goes to the menu even when the position lies outside it, as an open popup receives
    // the mouse for the whole screen.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->mapFromGlobal(pointer));
    QCOMPARE(menu->isVisible(), onTheMenu);
    menu->hide();
    QCOMPARE(componentImages(page), initialImages());
}

void TestComponents::menuOpensOnIconWhenScrolledSideways_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("opens");
    // dx is where the mouse is on the screen, counted from 36 * level before scrolling.
    QTest::newRow("icon moved under the mouse") << 25 << true;
    QTest::newRow("text moved under the mouse") << 60 << false;
}

void TestComponents::menuOpensOnIconWhenScrolledSideways()
{
    QFETCH(int, dx);
    QFETCH(bool, opens);

    BREVIX_CHECKED(showPage(page));
    page->TreeView1->expandAll();
    // Lets the tree lay out the opened rows, so that the scroll bar's range is up to date when it
    // is read.
    QCoreApplication::processEvents();
    QScrollBar* sideways = page->TreeView1->horizontalScrollBar();
    // setValue limits its argument to the range, so with a smaller maximum the tree would move
    // less than the 12 pixels the rows count on.
    QVERIFY2(sideways->maximum() >= 12, "no node is wide enough to scroll the tree sideways");
    // The point is taken before scrolling, since nodePoint brings the node into view and could
    // undo the sideways position.
    const QPoint at = nodePoint(80, dx);
    sideways->setValue(12);
    moveAndClick(at);
    // Selecting the node keeps the sideways scroll.
    QCOMPARE(sideways->value(), 12);
    QCOMPARE(page->CurrentNodeIndex, 80);
    QCOMPARE(page->RxPopupMenu1->isVisible(), opens);
    if (opens) {
        QCOMPARE(page->RxPopupMenu1->pos(),
                 page->frameGeometry().topLeft() + page->TreeView1->pos() + at + QPoint(5, 23));
        page->RxPopupMenu1->close();
    }
}

void TestComponents::selectionKeysNeverOpenMenu()
{
    BREVIX_CHECKED(showPage(page));
    // The mouse rests on the icon column of level 1 while the keys move the selection there.
    QTest::mouseMove(page->TreeView1->viewport(), nodePoint(0, 36 + 36 + 10));
    page->TreeView1->setFocus(Qt::TabFocusReason);
    // Space is the keyboard's way to the menu; the keys that move and open
    // the selection never open it.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) {
        // Checked after each key, so that a menu which opened and closed again on the way is not
        // missed at the end.
        QTest::keyClick(page->TreeView1, key);
        QVERIFY(!page->RxPopupMenu1->isVisible());
    }
    // The keys open the root, move to group 1, move on to group 15 as group 1 is closed, open it,
    // and step to its first child at level 2.
    QCOMPARE(page->nodeLevel(page->CurrentNodeIndex), 2);
    // Shows that the page did see the mouse at x = 82, which is inside level 1's icon range of 73
    // to 104. Otherwise the keys would have had no reason to open a menu.
    QCOMPARE(page->LastMouseX, 36 + 36 + 10);
    QVERIFY(page->isVisible());
}

void TestComponents::unsetSelectionUsesRootLevel()
{
    BREVIX_CHECKED(showPage(page));
    // Empty space below the only row: no node is selected, the root's column counts.
    const QPoint below(40, page->TreeView1->viewport()->height() - 10);
    // Confirms that the point is on no row. Its x of 40 lies within the root's icon range, 37 to
    // 68.
    QCOMPARE(page->TreeView1->itemAt(below), nullptr);
    moveAndClick(below);
    QCOMPARE(page->CurrentNode, nullptr);
    QVERIFY(page->RxPopupMenu1->isVisible());
    // With nothing selected every command does nothing.
    const QPoint n1 =
        page->RxPopupMenu1->itemRect(0).center() + QPoint(TRxPopupMenu::FrameWidth, TRxPopupMenu::FrameWidth);
    // The item's rectangle is counted from inside the menu's frame, so the frame width was added
    // to reach widget coordinates. The mouse moves first because the menu picks its item by what
    // is under the pointer.
    QTest::mouseMove(page->RxPopupMenu1, n1);
    QTest::mouseClick(page->RxPopupMenu1, Qt::LeftButton, {}, n1);
    QVERIFY(!page->RxPopupMenu1->isVisible());
    QCOMPARE(componentImages(page), initialImages());

    // The same empty area at x = 80 lies beyond the root's icon range, so the column still decides
    // when nothing is selected.
    moveAndClick(QPoint(80, below.y()));
    QVERIFY(!page->RxPopupMenu1->isVisible());
}

void TestComponents::menuChoiceChangesNode()
{
    BREVIX_CHECKED(showPage(page));
    moveAndClick(nodePoint(0, 18));
    const QPoint icon = nodePoint(1, 50);
    moveAndClick(icon);
    QVERIFY(page->RxPopupMenu1->isVisible());
    // N5, run all from the compact disc, chosen with the mouse.
    TRxPopupMenu* menu = page->RxPopupMenu1;
    // Item rectangles are numbered from 0 and include separators, so N5 is at position 4.
    const QPoint n5 = menu->itemRect(4).center() + QPoint(TRxPopupMenu::FrameWidth, TRxPopupMenu::FrameWidth);
    QTest::mouseMove(menu, n5);
    QCOMPARE(menu->highlighted(), 4);
    QTest::mouseClick(menu, Qt::LeftButton, {}, n5);
    QVERIFY(!menu->isVisible());
    QList<int> expected = initialImages();
    // Group 1 with its branch runs from node 1 to node 14.
    for (int i = 1; i <= 14; ++i)
        expected[i] = 4;
    QCOMPARE(componentImages(page), expected);

    // N9, component not available, chosen with the keyboard.
    moveAndClick(icon);
    QVERIFY(menu->isVisible());
    // With nothing highlighted, the up arrow starts from the bottom, which is position 8.
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->highlighted(), 8);
    QTest::keyClick(menu, Qt::Key_Return);
    // N9 changes the node alone, so nodes 2 to 14 keep the image 4 that N5 gave them.
    expected[1] = 2;
    QCOMPARE(componentImages(page), expected);
}

void TestComponents::menuItems()
{
    TRxPopupMenu* menu = page->RxPopupMenu1;
    QCOMPARE(menu->objectName(), QStringLiteral("RxPopupMenu1"));
    // The items' own captions are blank or a dash for a separator. The texts a user reads are kept
    // in InstallStateCaptions and painted by the menu, so the captions serve for size: the 63
    // blanks set the menu's width.
    const QStringList captions = {QString(63, QLatin1Char(' ')), " ", "-", " ", " ", "-", " ", "-", " "};
    QCOMPARE(menu->items().size(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(menu->items().at(i)->objectName(), QStringLiteral("N%1").arg(i + 1));
        QCOMPARE(menu->items().at(i)->text(), captions.at(i));
    }
    QCOMPARE(page->InstallStateCaptions.size(), std::size_t(6));
    const QStringList texts = {" Запускать с моего компьютера",    " Запускать всё с моего компьютера",
                               " Запускать с компакт-диска",       " Запускать всё с компакт-диска",
                               " Устанавливать при первом вызове", " Компонент недоступен"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(page->InstallStateCaptions[i], texts.at(i));
}

void TestComponents::menuSizes()
{
    TRxPopupMenu* menu = page->RxPopupMenu1;
    const QFontMetrics metrics(menu->menuFont());
    for (int i = 0; i < 9; ++i) {
        const bool separator = i == 2 || i == 5 || i == 7;
        // With a font 16 pixels high, a separator gets max(8, 9) = 9. With a menu bar height of
        // 20, an ordinary item gets max(18, 16) = 18.
        QCOMPARE(menu->itemHeight(i), separator ? qMax(metrics.height() / 2, 9)
                                                : qMax(menu->menuBarHeight() - 2, metrics.height()));
    }
    // The 63 blanks make the widest item.
    for (int i = 1; i < 9; ++i)
        QVERIFY(menu->itemWidth(0) > menu->itemWidth(i));
    QVERIFY(menu->contentWidth() >= menu->itemWidth(0));
    // And the menu is wide enough for the icon column and every drawn text.
    for (const QString& text : page->InstallStateCaptions)
        QVERIFY(1 + 23 + metrics.horizontalAdvance(text) < menu->contentWidth());
}

void TestComponents::drawStateItem_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("selected");
    // Maps menu positions to the six states. Positions 2, 5 and 7 are separators and have no
    // state, so the two numbers drift apart: position 8 is state 5.
    const QList<QPair<int, int>> items = {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {6, 4}, {8, 5}};
    for (const auto& [position, state] : items) {
        QTest::addRow("N%d plain", position + 1) << position << state << false;
        QTest::addRow("N%d highlighted", position + 1) << position << state << true;
    }
}

void TestComponents::drawStateItem()
{
    QFETCH(int, position);
    QFETCH(int, state);
    QFETCH(bool, selected);

    TRxPopupMenu* menu = page->RxPopupMenu1;
    // A colour the palette and the icons are not expected to use, so any pixel that still has it
    // was not painted.
    const QColor untouched(1, 2, 3);
    // The item drawn at an offset, as it sits in the open menu.
    const QRect item = menu->itemRect(position).translated(7, 5);
    // Leaves a margin to the right and below, where painting outside the item would show up.
    QImage image(item.right() + 10, item.bottom() + 10, QImage::Format_RGB32);
    image.fill(untouched);
    {
        // The painter lives in its own block because it has to be finished before the image is
        // read.
        QPainter painter(&image);
        menu->drawItem(painter, position, item, selected);
    }
    // The item is painted from one pixel further right, so its leftmost column has to stay
    // untouched. The icon and text offsets count from this smaller rectangle.
    const QRect rect = item.adjusted(1, 0, 0, 0);
    const QPalette colours = menu->palette();
    const QColor fill = colours.color(selected ? QPalette::Highlight : QPalette::Window);
    const QColor text = colours.color(selected ? QPalette::HighlightedText : QPalette::WindowText);

    // The icon at the rectangle's left and top; plain icons let the fill through their silver.
    const QImage icon = (selected ? page->HighlightedMenuIcons[state] : page->MenuIcons[state])->picture();
    int silver = 0;
    int navy = 0;
    // The icon is cut to the 23 columns before the text and to the height of the item, so the
    // comparison stops there as well.
    for (int y = 0; y < qMin(icon.height(), rect.height()); ++y) {
        for (int x = 0; x < 23; ++x) {
            const QColor source = icon.pixelColor(x, y);
            // In a plain icon silver is replaced by the fill. A highlighted icon is opaque, so its
            // silver stays silver.
            const QColor expected = !selected && source == Silver ? fill : source;
            silver += source == Silver;
            navy += source == Navy;
            QCOMPARE(image.pixelColor(rect.left() + x, rect.top() + y), expected);
        }
    }
    // Guards against an icon in which the colour that matters does not occur, for which the loop
    // above would prove little.
    if (selected)
        QVERIFY2(navy > 0, "a highlighted icon without its navy face");
    else
        QVERIFY2(silver > 0, "a plain icon without silver to let through");

    // The text from 23 pixels right of the rectangle's left, on the fill.
    const auto textAt = [&](int dx) {
        QImage reference(image.size(), QImage::Format_RGB32);
        reference.fill(fill);
        QPainter painter(&reference);
        painter.setFont(menu->menuFont());
        painter.setPen(text);
        painter.drawText(QPoint(rect.left() + dx, rect.top() + QFontMetrics(menu->menuFont()).ascent()),
                         page->InstallStateCaptions[state]);
        // Each call paints a reference with the menu's own font and colours, so the test does not
        // depend on which font is installed. The baseline is the top plus the ascent, which puts
        // the top of the text at the top of the item.
        return reference;
    };
    const QRect textArea(rect.left() + 24, rect.top(), rect.width() - 24, rect.height());
    const QImage expected = textAt(23);
    const QImage shifted = textAt(24);
    QCOMPARE(image.copy(textArea), expected.copy(textArea));
    // The same text one pixel further right must look different. This shows that the comparison
    // before it is sharp enough to notice a shift of a single pixel.
    QVERIFY(image.copy(textArea) != shifted.copy(textArea));
    // Nothing outside the moved rectangle.
    QVERIFY(allPixelsAre(image, untouched, QRect(item.left(), item.top(), 1, item.height())));
    QVERIFY(allPixelsAre(image, untouched, QRect(0, item.bottom() + 1, image.width(), image.height())));
    QVERIFY(allPixelsAre(image, untouched, QRect(item.right() + 1, 0, image.width(), image.height())));
}

void TestComponents::drawSeparators_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("selected");
    for (int position : {2, 5, 7}) {
        QTest::addRow("N%d", position + 1) << position << false;
        QTest::addRow("N%d highlighted", position + 1) << position << true;
    }
}

void TestComponents::drawSeparators()
{
    QFETCH(int, position);
    QFETCH(bool, selected);

    TRxPopupMenu* menu = page->RxPopupMenu1;
    // The offset keeps the test from passing for code that paints at the image's origin instead of
    // in the rectangle it was given.
    const QRect item = menu->itemRect(position).translated(3, 11);
    QImage image(item.right() + 4, item.bottom() + 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        menu->drawItem(painter, position, item, selected);
    }
    const QRect rect = item.adjusted(1, 0, 0, 0);
    const QColor fill = menu->palette().color(selected ? QPalette::Highlight : QPalette::Window);
    const int left = rect.left();
    // Unlike QRect's own right and bottom, these limits are the first pixels outside, which suits
    // the loops and the division below.
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    // Whole-number division picks the row of the grey line, and the white one lies just below it.
    // For a top of 20 and a height of 9 the bottom is 29, so grey is on row 24 and white on row
    // 25.
    const int y = (rect.top() + bottom) / 2;
    for (int row = rect.top(); row < bottom; ++row) {
        for (int x = left; x < right; ++x) {
            QColor expected = fill;
            // The line stops one pixel short of both ends, where the fill shows. Highlighting
            // changes the fill but not the two line colours.
            if (x >= left + 1 && x < right - 1 && row == y)
                expected = QColor(128, 128, 128);
            if (x >= left + 1 && x < right - 1 && row == y + 1)
                expected = Qt::white;
            QCOMPARE(image.pixelColor(x, row), expected);
        }
    }
}

void TestComponents::backAndForthKeepsEverything()
{
    BREVIX_CHECKED(showPage(page));
    moveAndClick(nodePoint(0, 18));
    moveAndClick(nodePoint(15, 18));
    moveAndClick(nodePoint(17, 50));
    QVERIFY(page->RxPopupMenu1->isVisible());
    QTest::keyClick(page->RxPopupMenu1, Qt::Key_Down);
    QTest::keyClick(page->RxPopupMenu1, Qt::Key_Down);
    QTest::keyClick(page->RxPopupMenu1, Qt::Key_Return);
    const QList<int> changed = componentImages(page);
    // Which command the two down keys reach does not matter here, only that it changed something.
    // Otherwise the comparison after coming back would prove nothing.
    QVERIFY(changed != initialImages());
    const QString description = page->Label1->caption();

    QTest::mouseClick(page->btnBack, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
    pages->fmInstall4()->Hide();
    // The same page object is shown a second time. Expansion, selection, images and description
    // must therefore survive hiding, and showing must not set them up afresh.
    BREVIX_CHECKED(showPage(page));
    QCOMPARE(componentImages(page), changed);
    QVERIFY(page->treeNode(0)->isExpanded());
    QVERIFY(page->treeNode(15)->isExpanded());
    // Group 1 was never opened, so this shows that the tree was kept as it was and not simply
    // opened throughout.
    QVERIFY(!page->treeNode(1)->isExpanded());
    QCOMPARE(page->TreeView1->currentItem(), page->treeNode(17));
    QCOMPARE(page->CurrentNodeIndex, 17);
    QCOMPARE(page->Label1->caption(), description);
    page->Hide();
}

void TestComponents::installShowsProgress()
{
    BREVIX_CHECKED(showPage(page));
    QTest::mouseClick(page->btnNext, Qt::LeftButton);
    // Comparing the full list of visible windows proves that the component page went away as well
    // as that the next one came.
    QCOMPARE(visibleWindows(), QStringList{"fmInstall"});
    pages->fmInstall()->Hide();
}

void TestComponents::cancelAsks_data()
{
    // The Cancel button and the window's close box must lead to the same question and the same
    // results, so each answer is tried with both.
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<Answer>("how");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("Cancel, No") << false << Answer::No << QStringList{"fmInstall5"};
    QTest::newRow("Cancel, Yes") << false << Answer::Yes << QStringList{"fmExit"};
    QTest::newRow("close box, No") << true << Answer::No << QStringList{"fmInstall5"};
    QTest::newRow("close box, Yes") << true << Answer::Yes << QStringList{"fmExit"};
}

void TestComponents::cancelAsks()
{
    QFETCH(bool, closeBox);
    QFETCH(Answer, how);
    QFETCH(QStringList, after);

    BREVIX_CHECKED(showPage(page));
    // Set up before the click, and held in a local until the question has been answered.
    const ModalAnswer answering = answer(how);
    // The close request reports whether the window agreed to close, which it may do only after a
    // Yes. The button has no such result, so there the visible windows are the check.
    if (closeBox)
        QCOMPARE(requestClose(page), how == Answer::Yes);
    else
        QTest::mouseClick(page->btnCancel, Qt::LeftButton);
    QCOMPARE(visibleWindows(), after);
    // The rows end on different pages, so every page is hidden instead of naming the one that is
    // left.
    for (TPage* shown : pages->pages())
        shown->hide();
}

// Supplies the program's entry point for this test class. The moc file is included after it
// because a class with Q_OBJECT that is defined in a source file needs its generated code in the
// same unit.
BREVIX_TEST_MAIN(TestComponents)
#include "tst_components.moc"
