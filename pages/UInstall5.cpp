// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/UInstall5.h"

#include "app/PageRegistry.h"
#include "pages/ComponentTable.h"
#include "pages/PictureRule.h"
#include "pages/UInstall4.h"
#include "pages/UInstallation.h"
#include "pages/UOnExit.h"
#include "pages/WizardButtons.h"
#include "widgets/TBitmap.h"
#include "widgets/TImage.h"
#include "widgets/TImageList.h"
#include "widgets/TLabel.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TTreeView.h"

#include <QAction>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

// Each install state has one menu item that draws it.
static_assert(
    [] {
        int states = 0;
        // Counts the entries that are not separators: 0, 1, 2, 3, 4 and 5 make six, which must
        // equal the number of captions. Adding a caption without a menu item stops the build.
        for (int state : TfmInstall5::StateOfMenuItem)
            states += state >= 0 ? 1 : 0;
        return states;
    }() == TfmInstall5::InstallStateCount,
    "a menu item for each install state");

// The order of construction matters: the image list comes before the tree that uses it, and
// buildTree runs before the signals are connected, so filling the tree calls none of the handlers
// below.
TfmInstall5::TfmInstall5(PageRegistry& registry)
    : Page(registry, {QStringLiteral("fmInstall5"), QStringLiteral("Telvaro Brevix 2000: выбор компонентов"),
                      QSize(594, 408), TFrameStyle::SingleCloseMinimize})
{
    Image1 = new TImage(client(), QStringLiteral("Image1"), QRect(-2, -1, 595, 377),
                        QStringLiteral(":/pictures/fmInstall5.bmp"));

    std::tie(btnNext, btnBack, btnHelp, btnCancel) = addWizardButtons(this, QStringLiteral("Ус&тановить"));

    ImageList1 = new TImageList(this, QStringLiteral("ImageList1"), QSize(IconColumnWidth, 16));
    // The order of loading sets the image numbers that the component list and the menu handlers
    // use.
    ImageList1->add(loadBitmap(QString::fromUtf16(TreeImageFiles[0])));
    for (int i = 1; i < TreeImageCount; ++i)
        ImageList1->addMasked(loadBitmap(QString::fromUtf16(TreeImageFiles[i])), MaskColour);

    TreeView1 = new TTreeView(client(), QStringLiteral("TreeView1"), QRect(177, 13, 415, 260));
    TreeView1->setIndentation(Indent);
    TreeView1->setImages(ImageList1);
    buildTree();

    Label1 = new TLabel(client(), QStringLiteral("Label1"), QRect(178, 302, 406, 43));

    // File names count from 1 and states from 0, so state 0 loads img1.bmp and img1a.bmp.
    for (int i = 0; i < InstallStateCount; ++i) {
        MenuIcons[i] = new TImage(client(), QStringLiteral("img%1").arg(i + 1), QRect(0, 0, 25, 17),
                                  QStringLiteral(":/menu/img%1.bmp").arg(i + 1));
        // These images stay hidden because they only supply pictures for RxPopupMenu1DrawItem.
        MenuIcons[i]->hide();
        HighlightedMenuIcons[i] =
            new TImage(client(), QStringLiteral("img%1a").arg(i + 1), QRect(0, 0, 25, 17),
                       QStringLiteral(":/menu/img%1a.bmp").arg(i + 1));
        HighlightedMenuIcons[i]->hide();
    }

    // The items must be added in the order of StateOfMenuItem, because the drawing code looks them
    // up by position. N3, N6 and N8 land on positions 2, 5 and 8, which hold -1 there.
    RxPopupMenu1 = new TRxPopupMenu(this, QStringLiteral("RxPopupMenu1"));
    const QString blank(QLatin1Char(' '));
    const QString separator(QLatin1Char('-'));
    // Blank captions only size the items; the texts are drawn.
    N1 = RxPopupMenu1->addItem(QStringLiteral("N1"), QString(63, QLatin1Char(' ')));
    N2 = RxPopupMenu1->addItem(QStringLiteral("N2"), blank);
    N3 = RxPopupMenu1->addItem(QStringLiteral("N3"), separator);
    N4 = RxPopupMenu1->addItem(QStringLiteral("N4"), blank);
    N5 = RxPopupMenu1->addItem(QStringLiteral("N5"), blank);
    N6 = RxPopupMenu1->addItem(QStringLiteral("N6"), separator);
    N7 = RxPopupMenu1->addItem(QStringLiteral("N7"), blank);
    N8 = RxPopupMenu1->addItem(QStringLiteral("N8"), separator);
    N9 = RxPopupMenu1->addItem(QStringLiteral("N9"), blank);
    // The blank captions are meant to leave room for the icon column and the
    // longest drawn text; a menu font with narrow blanks would cut the text off.
    int widest = 0;
    for (const QString& caption : InstallStateCaptions)
        widest = qMax(widest, RxPopupMenu1->textWidth(caption));
    // With a widest caption of 200 pixels and a margin of 4, the minimum is 1 + 23 + 200 + 4 =
    // 228.
    RxPopupMenu1->setMinimumItemWidth(1 + MenuTextLeft + widest + RxPopupMenu1->margin());
    RxPopupMenu1->setOnDrawItem(
        [this](TRxPopupMenu* sender, QAction* item, const QRect& rect, bool selected) {
            RxPopupMenu1DrawItem(sender, item, rect, selected);
        });

    connect(btnNext, &QPushButton::clicked, this, &TfmInstall5::btnNextClick);
    connect(btnBack, &QPushButton::clicked, this, &TfmInstall5::btnBackClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfmInstall5::btnCancelClick);
    // Qt reports null when no item is current. Skipping it keeps CurrentNode and the description
    // on the last node.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current)
            TreeView1Change(current);
    });
    // Collapsing and expanding share one handler, since both need just the selection moved to the
    // node.
    connect(TreeView1, &TTreeView::collapsing, this, &TfmInstall5::TreeView1Collapsing);
    connect(TreeView1, &TTreeView::expanding, this, &TfmInstall5::TreeView1Collapsing);
    connect(TreeView1, &TTreeView::mouseMoved, this, &TfmInstall5::TreeView1MouseMove);
    connect(TreeView1, &TTreeView::leftClicked, this, &TfmInstall5::TreeView1Click);
    connect(TreeView1, &TTreeView::menuKeyPressed, this, &TfmInstall5::TreeView1MenuKey);
    connect(N1, &QAction::triggered, this, &TfmInstall5::N1Click);
    connect(N2, &QAction::triggered, this, &TfmInstall5::N2Click);
    connect(N4, &QAction::triggered, this, &TfmInstall5::N4Click);
    connect(N5, &QAction::triggered, this, &TfmInstall5::N5Click);
    connect(N7, &QAction::triggered, this, &TfmInstall5::N7Click);
    connect(N9, &QAction::triggered, this, &TfmInstall5::N9Click);
}

void TfmInstall5::buildTree()
{
    const std::vector<ComponentEntry>& table = componentTable();
    m_nodes.reserve(table.size());
    // The parents of the node being added, by level.
    std::vector<QTreeWidgetItem*> parents;
    for (const ComponentEntry& entry : table) {
        // An entry can go at most one level below the one before it: with two open parents, level
        // 5 is treated as 2.
        const std::size_t level = std::min<std::size_t>(entry.level, parents.size());
        // Drops the ancestors that are not above this entry. For levels 0, 1, 2, 1 the fourth
        // entry cuts the list from three to one, so it becomes a second child of the root.
        parents.resize(level);
        QTreeWidgetItem* node =
            parents.empty() ? new QTreeWidgetItem(TreeView1) : new QTreeWidgetItem(parents.back());
        node->setText(0, entry.text);
        // Replaces Qt's default flags, which would also allow dragging, dropping and check boxes.
        node->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        TreeView1->setImageIndex(node, entry.image);
        parents.push_back(node);
        // One node is stored for each entry in table order, so an index means the same component
        // in m_nodes and in componentTable().
        m_nodes.push_back(node);
    }
}

void TfmInstall5::FormCreate()
{
    applyPictureRule(Image1, {174, 15});
    // The highlighted icons are left out and keep their own background.
    for (TImage* icon : MenuIcons) {
        icon->setTransparent(true);
        icon->setTransparentColorFromPixel({1, 1}, Image1);
    }
}

QTreeWidgetItem* TfmInstall5::treeNode(int index) const
{
    // An index out of range gives null, which nodeLevel turns into level 0. This covers
    // CurrentNodeIndex, which is 0 even if the tree is empty.
    return index >= 0 && index < nodeCount() ? m_nodes[index] : nullptr;
}

int TfmInstall5::levelOf(const QTreeWidgetItem* node)
{
    int level = 0;
    // Counts the steps up to the root; a null node ends the loop at once.
    for (; node && node->parent(); node = node->parent())
        ++level;
    return level;
}

int TfmInstall5::nodeLevel(int index) const
{
    return levelOf(treeNode(index));
}

int TfmInstall5::componentImage(int index) const
{
    return TreeView1->imageIndex(treeNode(index));
}

void TfmInstall5::SetComponentImage(int index, int image)
{
    // One stored index serves as image and selected image alike.
    TreeView1->setImageIndex(treeNode(index), image);
}

void TfmInstall5::btnNextClick()
{
    Hide();
    registry().fmInstall()->Show();
}

void TfmInstall5::btnBackClick()
{
    Hide();
    registry().fmInstall4()->Show();
}

void TfmInstall5::btnCancelClick()
{
    ConfirmAbort(this);
}

void TfmInstall5::FormClose(TCloseAction& action)
{
    // Cancel asks the same question but ignores the answer; here true stops the close.
    if (ConfirmAbort(this))
        action = TCloseAction::None;
}

void TfmInstall5::TreeView1Change(QTreeWidgetItem* Node)
{
    CurrentNode = Node;
    const std::vector<ComponentEntry>& table = componentTable();
    for (int i = 0; i < nodeCount(); ++i) {
        // The position found picks the description and is kept for TreeView1Click, which needs the
        // node's level.
        if (m_nodes[i] == Node) {
            Label1->setCaption(i < int(table.size()) ? table[i].description : QString());
            CurrentNodeIndex = i;
        }
    }
}

void TfmInstall5::TreeView1Collapsing(QTreeWidgetItem* Node)
{
    // The toggle goes ahead; selecting the node first shows its description.
    TreeView1->setCurrentItem(Node);
}

void TfmInstall5::TreeView1MouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    // The click signal is handled without a position, so TreeView1Click relies on the one stored
    // here.
    LastMouseX = X;
    LastMouseY = Y;
}

void TfmInstall5::TreeView1Click()
{
    // For a node at level 1 the column starts at 36 * 1 + 36 = 72, so x from 73 to 104 opens the
    // menu. The level is that of the last selected node, so the selection must change before the
    // click is handled.
    const int column = Indent * nodeLevel(CurrentNodeIndex) + Indent;
    // The icon columns move with the rows when the tree is scrolled sideways.
    const int x = LastMouseX + TreeView1->scrolledColumns();
    if (!(column < x && x < column + IconColumnWidth))
        return;
    const QPoint frame = frameGeometry().topLeft();
    // With the frame at (100, 100), the tree at (177, 13) and the mouse at (80, 40), the menu
    // opens at x = 100 + 177 + 80 + 5 = 362 and y = 100 + 13 + 40 + 23 = 176.
    RxPopupMenu1->popup(frame.x() + TreeView1->x() + LastMouseX + MenuOffsetX,
                        frame.y() + TreeView1->y() + LastMouseY + MenuOffsetY,
                        TreeView1->viewport()->mapToGlobal(QPoint(LastMouseX, LastMouseY)));
}

void TfmInstall5::TreeView1MenuKey()
{
    // Needs a reported node that is still the current one, and does not open the menu a second
    // time.
    if (!CurrentNode || CurrentNode != TreeView1->currentItem() || RxPopupMenu1->isVisible())
        return;
    // Scrolling comes first because it moves the row, and the rectangle read next is relative to
    // the visible area.
    TreeView1->scrollToItem(CurrentNode);
    const QRect row = TreeView1->visualItemRect(CurrentNode);
    // Half the column is 16 pixels, so a row starting at 72 gives x = 88.
    const QPoint icon(row.left() + IconColumnWidth / 2, row.center().y());
    const QPoint frame = frameGeometry().topLeft();
    // As after a click, nothing is highlighted until an arrow key moves
    // there, so that the menu is read by its name first.
    RxPopupMenu1->popup(frame.x() + TreeView1->x() + icon.x() + MenuOffsetX,
                        frame.y() + TreeView1->y() + icon.y() + MenuOffsetY);
}

void TfmInstall5::RxPopupMenu1DrawItem(TRxPopupMenu* Sender, QAction* Item, const QRect& Rect, bool Selected)
{
    QPainter* canvas = Sender->canvas();
    const int position = Sender->indexOf(Item);
    // Without a painter or a known position there is nothing to draw, and StateOfMenuItem must not
    // be read outside its range.
    if (!canvas || position < 0 || position >= MenuItemCount)
        return;
    const int left = Rect.left();
    const int top = Rect.top();
    // Right and bottom as edges just outside the rectangle.
    const int right = Rect.left() + Rect.width();
    const int bottom = Rect.top() + Rect.height();
    const int state = StateOfMenuItem[position];
    if (state >= 0) {
        const TImage* icon = Selected ? HighlightedMenuIcons[state] : MenuIcons[state];
        canvas->drawPixmap(left, top, icon->renderedPicture());
        // drawText takes the baseline, so the font's ascent is added to bring the top of the text
        // to the top of the item.
        canvas->drawText(QPoint(left + MenuTextLeft, top + QFontMetrics(canvas->font()).ascent()),
                         InstallStateCaptions[state]);
        return;
    }
    // A separator is a grey line with a white one just below: for top 10 and bottom 18 they lie at
    // 14 and 15. With left 0 and width 100 they run from 1 to 98, leaving a pixel free at both
    // ends.
    const int y = (top + bottom) / 2;
    canvas->setPen(QColor(128, 128, 128));
    canvas->drawLine(left + 1, y, right - 2, y);
    canvas->setPen(Qt::white);
    canvas->drawLine(left + 1, y + 1, right - 2, y + 1);
    // Leaves the pen black, so that a caption drawn later with the same painter does not come out
    // white.
    canvas->setPen(Qt::black);
}

int TfmInstall5::indexOfCurrentNode() const
{
    for (int i = 0; i < nodeCount(); ++i) {
        if (m_nodes[i] == CurrentNode)
            return i;
    }
    // Reached when no node has been selected yet, as m_nodes holds no null; the menu handlers then
    // change nothing.
    return -1;
}

void TfmInstall5::setBranchImage(int image)
{
    int j = indexOfCurrentNode();
    if (j < 0)
        return;
    const int level = nodeLevel(j);
    TreeView1->beginUpdate();
    // In pre-order a branch is an unbroken run of deeper nodes after its top. For levels 0, 1, 2,
    // 2, 1 and j = 1, nodes 1 to 3 are set and node 4 ends the loop. The top is set before the
    // test, which its own level would fail.
    do {
        SetComponentImage(j, image);
        ++j;
    } while (j < nodeCount() && nodeLevel(j) > level);
    TreeView1->endUpdate();
}

void TfmInstall5::N1Click()
{
    const int i = indexOfCurrentNode();
    // A node with children gets image 0 and a leaf gets 3. The children keep their images, unlike
    // in N2Click, which gives 3 to the whole branch.
    if (i >= 0)
        SetComponentImage(i, CurrentNode->childCount() > 0 ? 0 : 3);
}

void TfmInstall5::N2Click()
{
    setBranchImage(3);
}

void TfmInstall5::N4Click()
{
    const int i = indexOfCurrentNode();
    // Changes this node alone; N5Click sets the same image for its whole branch.
    if (i >= 0)
        SetComponentImage(i, 4);
}

void TfmInstall5::N5Click()
{
    setBranchImage(4);
}

void TfmInstall5::N7Click()
{
    const int i = indexOfCurrentNode();
    // Image numbers differ from menu states: this item draws state 4 but sets image 1, and N9
    // draws state 5 but sets image 2.
    if (i >= 0)
        SetComponentImage(i, 1);
}

void TfmInstall5::N9Click()
{
    const int i = indexOfCurrentNode();
    if (i >= 0)
        SetComponentImage(i, 2);
}
