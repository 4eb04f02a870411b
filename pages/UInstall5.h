// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/Page.h"

#include <QString>

#include <array>
#include <tuple>
#include <vector>

class QAction;
class QPushButton;
class QTreeWidgetItem;
class TImage;
class TImageList;
class TLabel;
class TRxPopupMenu;
class TTreeView;

// The component page: the tree of the suite's components with their
// install-state images, the description of the node last selected, and the
// menu that sets a node's (or a branch's) install state.
class TfmInstall5 final : public Page {
    Q_OBJECT

public:
    // The tree's indent: each level's install-state icon column starts this
    // far right of the one above it, and the root's after one indent.
    static constexpr int Indent = 36;
    // The install-state images are as wide as the column they fill.
    static constexpr int IconColumnWidth = 33;
    // Where the menu opens: this far right of and below the point of the
    // click, counted from the window's outer corner.
    static constexpr int MenuOffsetX = 5;
    static constexpr int MenuOffsetY = 23;
    // A menu item's text starts right of its icon.
    static constexpr int MenuTextLeft = 23;
    // The install states, as the menu words them.
    static inline const std::array InstallStateCaptions = {
        QStringLiteral(" Запускать с моего компьютера"),
        QStringLiteral(" Запускать всё с моего компьютера"),
        QStringLiteral(" Запускать с компакт-диска"),
        QStringLiteral(" Запускать всё с компакт-диска"),
        QStringLiteral(" Устанавливать при первом вызове"),
        QStringLiteral(" Компонент недоступен"),
    };
    static constexpr int InstallStateCount = int(std::tuple_size_v<decltype(InstallStateCaptions)>);
    // The install state each menu item draws, by position; -1 for the three
    // separators.
    static constexpr std::array StateOfMenuItem = {0, 1, -1, 2, 3, -1, 4, -1, 5};
    static constexpr int MenuItemCount = int(StateOfMenuItem.size());
    // The tree's install-state images, by image index: image 0 has an opaque
    // face, the others let the tree's background through.
    static constexpr std::array TreeImageFiles = {u":/images/state0.bmp", u":/images/state1.bmp",
                                                  u":/images/state2.bmp", u":/images/state3.bmp",
                                                  u":/images/state4.bmp"};
    static constexpr int TreeImageCount = int(TreeImageFiles.size());

    // How deep node lies: 0 for the root.
    static int levelOf(const QTreeWidgetItem* node);

    explicit TfmInstall5(PageRegistry& registry);

    void FormCreate() override;

    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void TreeView1Change(QTreeWidgetItem* Node);
    void TreeView1Collapsing(QTreeWidgetItem* Node);
    void TreeView1MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void TreeView1Click();
    // The keyboard's way to the menu: it opens for the selected node as a
    // click on the middle of that node's icon opens it.
    void TreeView1MenuKey();
    void RxPopupMenu1DrawItem(TRxPopupMenu* Sender, QAction* Item, const QRect& Rect, bool Selected);
    void N1Click();
    void N2Click();
    void N4Click();
    void N5Click();
    void N7Click();
    void N9Click();

    void SetComponentImage(int index, int image);

    // The tree in flat (pre-order) index order.
    int nodeCount() const { return int(m_nodes.size()); }
    QTreeWidgetItem* treeNode(int index) const;
    int nodeLevel(int index) const;
    int componentImage(int index) const;

    // Set by the last selection change; null until one is reported.
    QTreeWidgetItem* CurrentNode = nullptr;
    int CurrentNodeIndex = 0;
    // The last mouse position over the tree, in its client coordinates.
    int LastMouseX = 0;
    int LastMouseY = 0;

    TImage* Image1 = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnCancel = nullptr;
    TTreeView* TreeView1 = nullptr;
    TLabel* Label1 = nullptr;
    std::array<TImage*, InstallStateCount> MenuIcons{};            // img1 … img6
    std::array<TImage*, InstallStateCount> HighlightedMenuIcons{}; // img1a … img6a
    TImageList* ImageList1 = nullptr;
    TRxPopupMenu* RxPopupMenu1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;

protected:
    void FormClose(TCloseAction& action) override;

private:
    void buildTree();
    int indexOfCurrentNode() const;
    void setBranchImage(int image);

    std::vector<QTreeWidgetItem*> m_nodes;
};
