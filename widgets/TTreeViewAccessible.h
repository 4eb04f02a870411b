// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QAccessibleInterface;
class QTreeWidget;
class QTreeWidgetItem;

// What assistive technology learns of the component tree beyond what the
// toolkit tells it: each node's description, and its opening and closing.

// Keeps each node's accessible description (what a screen reader reads
// after its text) equal to `describe(node)`, now and whenever the data in
// `role` of a node changes.
void describeTreeNodes(QTreeWidget* tree, int role, std::function<QString(const QTreeWidgetItem*)> describe);

// A node's row as assistive technology knows it; none while the node is
// folded away inside a collapsed branch.
QAccessibleInterface* nodeInterface(QTreeWidget* tree, QTreeWidgetItem* node);
