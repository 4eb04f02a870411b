// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTreeWidget>

// A list view in report style as the setup pages use it: a header of
// left-aligned columns that do not sort, one line per item with a small
// icon, and an item caption (the first column) that the user can edit in
// place with a slow second click or F2. The sub-item texts cannot be edited.
// Like the period's control, only the caption cell shows the selection and
// the focus rectangle, and the selection is hidden while the list has no
// focus.
class TListView final : public QTreeWidget {
    Q_OBJECT

public:
    TListView(QWidget* parent, const QString& name, const QRect& geometry);

    void addColumn(const QString& caption, int width);

    // An item with its caption, sub-item texts and small image.
    QTreeWidgetItem* addItem(const QString& caption, const QStringList& subItems, const QIcon& image);

    // The focused item carries the focus rectangle; it need not be selected.
    QTreeWidgetItem* focusedItem() const { return currentItem(); }
    void setFocusedItem(QTreeWidgetItem* item);

    // The public edit(index) stays visible beside the override below.
    using QTreeWidget::edit;

signals:
    // Any change of an item: its texts or image, gaining or losing the focus
    // or the selection. Raised once for each item concerned, the item that
    // loses a state before the one that gains it.
    void itemChange(QTreeWidgetItem* item);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void raiseForRows(const QItemSelection& selection);
};
