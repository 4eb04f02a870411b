// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QMenu>
#include <QPointer>

class QLineEdit;

// The edit menu of a single-line text field, as the period's fields had it,
// in the classic menu drawing: Undo, Cut, Copy, Paste, Delete and Select
// All, each enabled as the field's state allows when the menu opens.
class TEditMenu final : public QMenu {
    Q_OBJECT

public:
    // Gives field this menu on a right click and on the keyboard's menu
    // keys, in place of the toolkit's own, and makes every paste into it
    // single-line. The menu is made when first asked for.
    static void install(QLineEdit* field);
    // The menu of a field that has one, made if need be; null for a field
    // without one.
    static TEditMenu* of(QLineEdit* field);

    // What a single-line field takes of a pasted text: the text up to its
    // first line break.
    static QString firstLine(const QString& text);
    // Pastes the clipboard's (or the selection's) first line into field, over
    // its selection; an empty first line changes nothing.
    static void pasteInto(QLineEdit* field, QClipboard::Mode mode = QClipboard::Clipboard);

    QLineEdit* field() const { return m_field; }
    QAction* undoItem() const { return m_undo; }
    QAction* cutItem() const { return m_cut; }
    QAction* copyItem() const { return m_copy; }
    QAction* pasteItem() const { return m_paste; }
    QAction* deleteItem() const { return m_delete; }
    QAction* selectAllItem() const { return m_selectAll; }

    // Sets the items' enabled states from the field and opens at pos
    // (screen coordinates).
    void popupAt(const QPoint& pos);
    void updateItems();

private:
    explicit TEditMenu(QLineEdit* field);
    friend class EditField;

    QPointer<QLineEdit> m_field;
    QAction* m_undo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_selectAll = nullptr;
};
