// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>

class QWindow;

// What an X11 desktop reads from a top-level window beyond what the toolkit
// sets: the task-bar and pager states, the icon name, the hints that keep a
// compositor from drawing a shadow around the window, and withdrawing and
// mapping it again without the toolkit hiding it. Everything here does
// nothing on other platforms.
namespace X11Window {

// Whether the program runs on an X server.
bool isAvailable();

// Leaves the window out of task bars and pagers. The window manager drops
// the state whenever the window is withdrawn, so it is set before each map.
void setSkipTaskbar(QWindow* window);

// The name a task bar shows where it shows icon names (WM_ICON_NAME and
// _NET_WM_ICON_NAME).
void setIconName(QWindow* window, const QString& name);

// The window draws its whole frame itself: it asks compositors for no
// shadow and no rounded corners of their own.
void setNoCompositorShadow(QWindow* window);

// Takes the window off the screen as ICCCM withdraws it, and puts it back,
// while the toolkit keeps it shown: a modal window stays modal meanwhile.
void withdraw(QWindow* window);
void map(QWindow* window);

// Hands a move of the window to the window manager as a press at `pressed`
// (global, in the toolkit's coordinates) would have started it, so that it
// counts the move from the press rather than from where the pointer has got
// to; false where there is no X server.
bool startMove(QWindow* window, QPoint pressed);

// Marks the window to be mapped normal rather than iconic next time (the
// initial state of WM_HINTS, which the toolkit leaves iconic after it
// minimised the window).
void clearIconicHint(QWindow* window);

} // namespace X11Window
