// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QRect;
class TImage;
class TLabel;
class QWidget;

// What assistive technology learns about the setup windows beyond what Qt
// tells it by itself. Labels and pictures get their proper roles, and every
// widget is passed once to `describe` when it is first polished (before it
// is first shown), so that controls whose caption is painted in the page
// picture can be given a name there.
//
// Events about windows that are not shown are dropped before they reach the
// platform, and the focus is reported only in the active window or a popup.
void installAccessibility(std::function<void(QWidget*)> describe);

// Whether anything hears accessibility events: the platform's bridge, or a
// handler that was installed before installAccessibility.
bool assistiveTechnologyListens();

// The label shows what `control` has chosen (a description that follows a
// tree's selection): it is read as part of that control, not as a text of
// the window's own that a screen reader reads out with the window.
void setShownBy(TLabel* label, QWidget* control);

// A text painted in a picture as the label of a live label that shows its
// value (a summary row's "Имя" before the name): a static text at its place
// in the picture, `place` in the picture's coordinates, that labels `value`,
// so that a screen reader reviewing the window reads the row as it shows.
void setPaintedLabel(TLabel* value, TImage* picture, const QString& text, const QRect& place);

// Tells a screen reader the text at once, as news from the window whatever
// has the focus there (a status line that changes, progress that rises),
// as a notification. Nothing while the window is hidden.
void announce(QWidget* window, const QString& text);

// A text as a screen reader reads it: its lines run on as one.
QString readingText(const QString& text);
