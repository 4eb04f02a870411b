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
