// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// The accessible interfaces of the setup's own widgets: the application,
// its windows, buttons, labels, pictures, notifications and the menu. For
// QAccessible::installFactory.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

// The widget an interface is about: the object itself, or for a part such
// as a tree row or a menu item, the widget it belongs to.
const QWidget* widgetOf(QAccessibleInterface* iface);

// Whether the widget is in a window whose input the user cannot reach while
// a modal window waits for an answer: that modal window's own controls and
// popups are reachable. What assistive technology does to a widget is held
// to the same rule as the mouse and the keys.
bool blockedByModal(const QWidget* widget);
