// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TEdit.h"

#include "widgets/TEditMenu.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <limits>

TEdit::TEdit(QWidget* parent, const QString& name, const QRect& geometry, const QString& text)
    : QLineEdit(text, parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setMaxLength(std::numeric_limits<int>::max());
    // Every field is written left to right. Left to the text, an empty
    // field's caret would ask the input method which way it goes, and Qt's
    // Wayland input method crashes on a seat without a keyboard.
    QKeyEvent direction(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &direction);
    TEditMenu::install(this);
}
