// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TEditMenu.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

// Watches a field for what its menu and its single-line pasting need.
class EditField final : public QObject {
    Q_OBJECT

public:
    // The field becomes the parent of its watcher, so the watcher is destroyed together with the
    // field and the plain pointer to it cannot outlive it. The same parentage is how install() and
    // of() find the watcher again.
    explicit EditField(QLineEdit* field)
        : QObject(field)
        , m_field(field)
    {
        setObjectName(QStringLiteral("editField"));
        // A dropped text would bring its line breaks along; the period's
        // fields took no drops.
        field->setAcceptDrops(false);
        // A filter sees the field's events before the field's own handlers do, so what
        // eventFilter() answers with true never reaches QLineEdit.
        field->installEventFilter(this);
    }

    // Builds the menu at the first request and returns the same one afterwards. The field is the
    // menu's parent too, so nothing here deletes it.
    TEditMenu* menu()
    {
        if (!m_menu)
            m_menu = new TEditMenu(m_field);
        return m_menu;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_field;
    TEditMenu* m_menu = nullptr;
};

bool EditField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field)
        return false;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        QPoint pos = request->globalPos();
        // From the keyboard the menu opens at the text cursor.
        if (request->reason() == QContextMenuEvent::Keyboard)
            pos =
                m_field->mapToGlobal(m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft());
        menu()->popupAt(pos);
        // Consumed, so that QLineEdit does not open its standard menu as well.
        return true;
    }
    case QEvent::KeyPress:
        // Compared with the platform's paste shortcuts rather than one fixed key. In a read-only
        // field pasteInto() does nothing, yet the key press is still consumed.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            TEditMenu::pasteInto(m_field);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the system has one.
        const auto* release = static_cast<QMouseEvent*>(event);
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (release->button() == Qt::MiddleButton && clipboard && clipboard->supportsSelection()) {
            // A button pressed in the field but released outside it pastes nothing. The release is
            // consumed in both cases, since QLineEdit would otherwise insert the whole selection
            // itself, line breaks included.
            if (m_field->rect().contains(release->position().toPoint()))
                TEditMenu::pasteInto(m_field, QClipboard::Selection);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void TEditMenu::install(QLineEdit* field)
{
    // A second call for the same field finds the first watcher and adds nothing; two filters would
    // each handle the same event. Only direct children are searched, because that is where the
    // constructor puts the watcher.
    if (field && !field->findChild<EditField*>(QString(), Qt::FindDirectChildrenOnly))
        new EditField(field);
}

TEditMenu* TEditMenu::of(QLineEdit* field)
{
    auto* watcher = field ? field->findChild<EditField*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return watcher ? watcher->menu() : nullptr;
}

// Only EditField::menu() creates this. Undo, Cut, Copy and Select All go straight to the field's
// own slots, while Paste and Delete need a step of their own.
TEditMenu::TEditMenu(QLineEdit* field)
    : QMenu(field)
    , m_field(field)
{
    setObjectName(QStringLiteral("editMenu"));
    setAccessibleName(QStringLiteral("Правка"));
    m_undo = addAction(QStringLiteral("&Отменить"));
    addSeparator();
    m_cut = addAction(QStringLiteral("&Вырезать"));
    m_copy = addAction(QStringLiteral("&Копировать"));
    m_paste = addAction(QStringLiteral("Вст&авить"));
    m_delete = addAction(QStringLiteral("&Удалить"));
    addSeparator();
    m_selectAll = addAction(QStringLiteral("Выделить &все"));
    m_undo->setObjectName(QStringLiteral("undo"));
    m_cut->setObjectName(QStringLiteral("cut"));
    m_copy->setObjectName(QStringLiteral("copy"));
    m_paste->setObjectName(QStringLiteral("paste"));
    m_delete->setObjectName(QStringLiteral("delete"));
    m_selectAll->setObjectName(QStringLiteral("selectAll"));

    connect(m_undo, &QAction::triggered, field, &QLineEdit::undo);
    connect(m_cut, &QAction::triggered, field, &QLineEdit::cut);
    connect(m_copy, &QAction::triggered, field, &QLineEdit::copy);
    // Goes through pasteInto() instead of QLineEdit::paste(), so that the menu cuts the text at
    // its first line break just as the keyboard does.
    connect(m_paste, &QAction::triggered, this, [this] {
        if (m_field)
            pasteInto(m_field);
    });
    connect(m_delete, &QAction::triggered, this, [this] {
        // Without a selection del() would remove the character to the right of the cursor, so it
        // is called only when something is selected.
        if (m_field && m_field->hasSelectedText())
            m_field->del();
    });
    connect(m_selectAll, &QAction::triggered, field, &QLineEdit::selectAll);
}

// Returns the text before the first break: "ab\r\ncd" gives "ab", "\ncd" gives an empty string,
// and a text without a break comes back whole.
QString TEditMenu::firstLine(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text.at(i).unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return text.left(i);
        default:
            break;
        }
    }
    return text;
}

void TEditMenu::pasteInto(QLineEdit* field, QClipboard::Mode mode)
{
    // insert() also changes a read-only field when called from code, so that state has to be
    // tested here.
    if (!field || field->isReadOnly())
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = firstLine(clipboard ? clipboard->text(mode) : QString());
    // Nothing to paste leaves the field, its selection included, as it was.
    if (text.isEmpty())
        return;
    field->insert(text);
}

void TEditMenu::updateItems()
{
    if (!m_field)
        return;
    const bool editable = !m_field->isReadOnly();
    // In the other echo modes the field does not show its plain text, so Cut and Copy stay
    // disabled; Delete remains available because it puts nothing on the clipboard.
    const bool shown = m_field->echoMode() == QLineEdit::Normal;
    const bool selection = m_field->hasSelectedText();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    m_undo->setEnabled(editable && m_field->isUndoAvailable());
    m_cut->setEnabled(editable && shown && selection);
    m_copy->setEnabled(shown && selection);
    m_paste->setEnabled(editable && data && data->hasText() && !data->text().isEmpty());
    m_delete->setEnabled(editable && selection);
    // Disabled for an empty field and when the selection already covers the whole text.
    m_selectAll->setEnabled(!m_field->text().isEmpty() && m_field->selectedText() != m_field->text());
}

void TEditMenu::popupAt(const QPoint& pos)
{
    // The states are read afresh at each opening, as the same menu object is reused. popup()
    // returns at once, without waiting for a choice.
    updateItems();
    popup(pos);
}

#include "TEditMenu.moc"
