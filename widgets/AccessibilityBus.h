// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;

// Qt 6.4's bridge passes no expanded or collapsed change on. The signal it
// would send goes out here instead, over the connection the bridge itself
// holds to the accessibility bus (named "a11y"), so that it comes from the
// application and in order after the bridge's own signals about the row.
// Nothing without that connection.
void sendExpandedChange(QAccessibleInterface* row, bool expanded);

// Assistive technology does behind a modal window only what the user can do
// there, which is to read: from the moment the platform's bridge answers
// calls on the accessibility bus, calls that would change something (press,
// toggle, focus, edit, set a value, select, move the caret) on an object in
// a window behind the active modal window are refused, as are edits of a
// field that is read-only or disabled and values set on a disabled control.
// Reading calls always pass. For a client in the process itself the
// controls' own interfaces hold to the same rule where they can.
void guardAccessibilityBus();
