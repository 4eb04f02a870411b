// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TMemo.h"

#include <QKeyEvent>
#include <QTextCursor>

#include <utility>

// Shows read-only text that wraps at the control's width. Text set while the memo is hidden is
// only stored, and showEvent() lays it out when the memo appears; a visible memo shows it at once.
TMemo::TMemo(QWidget* parent, const QString& name, const QRect& geometry)
    : QPlainTextEdit(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setReadOnly(true);
    // Read-only, the text can still be walked and selected with the keys.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TMemo::setLines(const QString& text)
{
    if (!isVisible()) {
        m_pendingLines = text;
        m_linesPending = true;
        return;
    }
    // Drops any text still waiting, so that a later show cannot put it over the newer one.
    m_pendingLines.clear();
    m_linesPending = false;
    showLines(text);
}

void TMemo::showEvent(QShowEvent* event)
{
    if (m_linesPending) {
        m_linesPending = false;
        // The exchange empties the stored copy, leaving the text only in the document.
        showLines(std::exchange(m_pendingLines, QString()));
    }
    QPlainTextEdit::showEvent(event);
}

void TMemo::showLines(const QString& text)
{
    setPlainText(text);
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted and not passed on, so that Enter does not travel to the parent widget.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
