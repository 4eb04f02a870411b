// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The accessible interfaces of the setup's own widgets: the application,
// its windows, buttons, labels, pictures, notifications and the menu. For
// QAccessible::installFactory.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);
