// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Gives a setup window or control what assistive technology needs and Qt
// cannot find by itself: the names of fields whose labels are painted in the
// page picture, what a message window says (its picture holds the text), and
// the install state of each component in the tree. Called once per widget,
// before it is first shown.
void describeForAssistiveTechnology(QWidget* widget);
