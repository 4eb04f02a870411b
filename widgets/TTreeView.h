// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFontMetrics>
#include <QTreeWidget>

class TImageList;

// A tree as the classic tree control behaves: one column without a header,
// an image per node from an image list, and events for what the page needs
// to know: a node is about to expand or collapse, the mouse moved, the left
// button clicked. The selected node is always the current node.
class TTreeView final : public QTreeWidget {
    Q_OBJECT

public:
    // Where a node keeps its image index (also its selected-image index).
    static constexpr int ImageIndexRole = Qt::UserRole + 1;

    TTreeView(QWidget* parent, const QString& name, const QRect& geometry);

    TImageList* images() const { return m_images; }
    void setImages(TImageList* images);

    int imageIndex(const QTreeWidgetItem* node) const;
    void setImageIndex(QTreeWidgetItem* node, int index);

    // Brackets a batch of node changes: the column is measured once at the
    // end instead of after every change.
    void beginUpdate();
    void endUpdate();

    // What the selection highlights of a node: its text with a one-pixel
    // margin at either side, as high as the row; for the row cell `cell`
    // whose image is `imageWidth` wide, or for node in viewport coordinates.
    QRect highlightRect(const QRect& cell, int imageWidth, const QString& text,
                        const QFontMetrics& metrics) const;
    QRect highlightRect(const QTreeWidgetItem* node) const;

    // The whole text of the node under pos (viewport coordinates) where the
    // tree cuts that text off, for its tip; empty where nothing is cut off.
    QString cutOffText(const QPoint& pos) const;

    // The node whose plus or minus box lies under pos (viewport coordinates).
    QTreeWidgetItem* buttonAt(const QPoint& pos) const;
    // How far the rows are scrolled to the left, in pixels.
    int scrolledColumns() const;

    // Scrolls rows into view vertically only: a node clicked in a tree
    // scrolled sideways stays under the mouse.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // Raised before the user expands or collapses node: with the mouse, or,
    // for each closed node of a branch, with the keypad's *.
    void expanding(QTreeWidgetItem* node);
    void collapsing(QTreeWidgetItem* node);
    // Viewport (client) coordinates.
    void mouseMoved(Qt::KeyboardModifiers shift, int x, int y);
    // A left click anywhere in the client area, reported after the press
    // has selected the node under the mouse.
    void leftClicked();
    // The keyboard asks for the selected node's menu: the context-menu key,
    // Shift+F10 or Space.
    void menuKeyPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void announceToggle(QTreeWidgetItem* node);
    void drawPlainBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const;
    void expandBranch(QTreeWidgetItem* node);

    TImageList* m_images = nullptr;
    bool m_leftPressed = false;
    int m_updateDepth = 0;
};
