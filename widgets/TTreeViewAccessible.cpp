// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TTreeViewAccessible.h"

#include "widgets/AccessibilityBus.h"
#include "widgets/TAccessibility.h"

#include <QAccessible>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

QAccessibleInterface* nodeInterface(QTreeWidget* tree, QTreeWidgetItem* node)
{
    if (!assistiveTechnologyListens() || !node)
        return nullptr;
    for (const QTreeWidgetItem* above = node->parent(); above; above = above->parent()) {
        if (!above->isExpanded())
            return nullptr;
    }
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tree);
    QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
    if (!table)
        return nullptr;
    int row = 0;
    for (QModelIndex index = tree->indexFromItem(node); (index = tree->indexAbove(index)).isValid();)
        ++row;
    return table->cellAt(row, 0);
}

namespace {

// Tells assistive technology of an event about the node's row.
void reportNode(QTreeWidget* tree, QTreeWidgetItem* node, QAccessible::Event type)
{
    if (QAccessibleInterface* iface = nodeInterface(tree, node)) {
        QAccessibleEvent event(iface, type);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

void describeTreeNodes(QTreeWidget* tree, int role, std::function<QString(const QTreeWidgetItem*)> describe)
{
    const auto update = [describe](QTreeWidgetItem* node) {
        node->setData(0, Qt::AccessibleDescriptionRole, describe(node));
    };
    // A branch can be added whole: the node and everything below it.
    const auto updateBranch = [update](QTreeWidgetItem* node) {
        QList<QTreeWidgetItem*> pending{node};
        while (!pending.isEmpty()) {
            QTreeWidgetItem* next = pending.takeLast();
            update(next);
            for (int i = 0; i < next->childCount(); ++i)
                pending.append(next->child(i));
        }
    };
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        update(*it);

    // Opening or closing a branch changes its state, and the reader says
    // "expanded" or "collapsed" when it hears of it for the row it holds.
    // Only the state changes: a description follows the node's data, not
    // whether its branch is open.
    const auto toggled = [tree](QTreeWidgetItem* node) {
        QAccessibleInterface* row = nodeInterface(tree, node);
        if (!row)
            return;
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent state(row, changed);
        QAccessible::updateAccessibility(&state);
        // The toolkit's bridge makes the rows anew when rows come or go, and
        // a screen reader holds on to the row it was told of: the node is
        // reported as focused again in its new form first, so that the
        // change of its state reaches the row the reader now holds.
        if (tree->hasFocus() && tree->currentItem() == node) {
            QAccessibleEvent focus(row, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            sendExpandedChange(row, node->isExpanded());
        }
    };
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, toggled);
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, toggled);

    QAbstractItemModel* model = tree->model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, tree,
                     [tree, role, update](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                          const QList<int>& roles) {
                         if (!roles.isEmpty() && !roles.contains(role))
                             return;
                         for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                             if (QTreeWidgetItem* node = tree->itemFromIndex(topLeft.siblingAtRow(row))) {
                                 update(node);
                                 reportNode(tree, node, QAccessible::DescriptionChanged);
                             }
                         }
                     });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, tree,
                     [tree, updateBranch](const QModelIndex& parent, int first, int last) {
                         for (int row = first; row <= last; ++row) {
                             if (QTreeWidgetItem* node =
                                     tree->itemFromIndex(tree->model()->index(row, 0, parent)))
                                 updateBranch(node);
                         }
                     });
}
