// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What assistive technology learns of the owner-drawn popup menu: a popup
// menu whose items read as the texts the page draws on them, the highlighted
// item as the focused one, and each item's press action as a choice of it.

class QAccessibleInterface;
class TRxPopupMenu;

// The property of an owner-drawn menu's item that holds the text the item
// shows, for screen readers; its caption may be blanks that only size it.
inline constexpr char MenuItemTextProperty[] = "menuItemText";

// The menu's accessible interface, for the accessibility factory.
QAccessibleInterface* accessibleMenu(TRxPopupMenu* menu);

// From now on tells assistive technology when the menu opens and closes and
// which item is highlighted.
void announceMenu(TRxPopupMenu* menu);
