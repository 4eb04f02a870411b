// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TRadioButton.h"

#include <QKeyEvent>

// Moves the choice within a radio group by the arrow keys. A key press asks group() for the
// choices that can be reached, picks the neighbour, then focuses and clicks it; other keys go to
// QRadioButton.
TRadioButton::TRadioButton(QWidget* parent, const QString& name, const QString& caption,
                           const QRect& geometry)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    setGeometry(geometry);
}

QList<TRadioButton*> TRadioButton::group() const
{
    QList<TRadioButton*> choices;
    if (!parentWidget())
        return {const_cast<TRadioButton*>(this)};
    // In the order they were made, which is their tab order.
    for (TRadioButton* choice : parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly)) {
        // This button is listed even when hidden or disabled, so the list is never empty and
        // indexOf(this) always finds a place.
        if (choice == this ||
            (choice->autoExclusive() && choice->isVisibleTo(parentWidget()) && choice->isEnabled()))
            choices.append(choice);
    }
    return choices;
}

void TRadioButton::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    if (!autoExclusive() || event->modifiers() & ~Qt::KeypadModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    const QList<TRadioButton*> choices = group();
    const qsizetype count = choices.size();
    const qsizetype here = choices.indexOf(this);
    // Adding count keeps the sum from going negative: with three choices, Up on the first gives (0
    // - 1 + 3) % 3 = 2, the last.
    TRadioButton* next = choices.at((here + step + count) % count);
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->click();
    event->accept();
}
