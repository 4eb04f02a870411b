// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QTreeWidgetItem;
class QWidget;
class TListView;
class TPage;

// Answers every modal page that comes up while it lives, from inside the
// page's nested loop, and records the pages in the order they came up.
// Unless told otherwise it answers with a close request, which the abort
// question takes as No and the disk-space dialog as OK.
class ModalAnswers final : public QObject {
public:
    explicit ModalAnswers(std::function<void(TPage*)> answer = {});

    QStringList seen() const { return m_seen; }

private:
    void poll();

    QTimer m_poll;
    QStringList m_seen;
    QPointer<QWidget> m_answering;
    std::function<void(TPage*)> m_answer;
};

// Types `text` into `widget` key by key, as a keyboard layout would send it
// (also letters beyond Latin-1, which QTest::keyClicks cannot send).
void typeText(QWidget* widget, const QString& text);

// A key pressed where the keyboard focus is.
void pressKey(Qt::Key key);

// The middle of an item's cell in `column`, in viewport coordinates.
QPoint cellCentre(const TListView* view, const QTreeWidgetItem* item, int column = 0);

// A single click on an item's cell.
void clickCell(TListView* view, QTreeWidgetItem* item, int column = 0);

// Renames an item as a user does: focuses the list, moves the focus to the
// item with the keyboard, F2, types the caption, Enter.
void renameItem(TListView* view, QTreeWidgetItem* item, const QString& caption);
