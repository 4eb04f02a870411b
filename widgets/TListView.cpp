// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TListView.h"

#include "widgets/TEditMenu.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

class ListViewDelegate final : public QStyledItemDelegate {
public:
    explicit ListViewDelegate(TListView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // The caption's editor is a field like the pages' own, with their menu.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* field = qobject_cast<QLineEdit*>(editor)) {
            field->setObjectName(QStringLiteral("captionEditor"));
            TEditMenu::install(field);
        }
        return editor;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool caption = index.column() == 0;
        const bool focused = m_view->hasFocus();
        const QModelIndex current = m_view->currentIndex();
        if (!caption || !focused)
            option->state &= ~QStyle::State_Selected;
        if (caption && focused && current.isValid() && current.row() == index.row())
            option->state |= QStyle::State_HasFocus;
        else
            option->state &= ~QStyle::State_HasFocus;
    }

private:
    TListView* m_view;
};

// A row of the list. Each cell reads with the caption of its column before
// its text, so that a screen reader that reads a row cell by cell tells the
// columns apart ("Доступно: 0 Мбайт", not a bare number).
class ListViewItem final : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    QVariant data(int column, int role) const override
    {
        if (role != Qt::AccessibleTextRole)
            return QTreeWidgetItem::data(column, role);
        const QString text = QTreeWidgetItem::data(column, Qt::DisplayRole).toString();
        const QTreeWidget* view = treeWidget();
        const QString caption = view && view->headerItem() ? view->headerItem()->text(column) : QString();
        return caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
    }
};

} // namespace

TListView::TListView(QWidget* parent, const QString& name, const QRect& geometry)
    : QTreeWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    // A tree widget starts with one column; the columns come from addColumn.
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setAllColumnsShowFocus(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setIconSize(QSize(16, 16));
    setItemDelegate(new ListViewDelegate(this));

    QHeaderView* columns = header();
    columns->setSectionsMovable(false);
    columns->setStretchLastSection(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setSortIndicatorShown(false);
    columns->setMinimumSectionSize(0);

    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { emit itemChange(item); });
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                if (previous)
                    emit itemChange(previous);
                if (current)
                    emit itemChange(current);
            });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                raiseForRows(deselected);
                raiseForRows(selected);
            });
}

void TListView::addColumn(const QString& caption, int width)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, caption);
    headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    header()->resizeSection(column, width);
}

QTreeWidgetItem* TListView::addItem(const QString& caption, const QStringList& subItems, const QIcon& image)
{
    // Built whole before it joins the list, so that adding raises no change.
    auto* item = new ListViewItem(QStringList{caption} + subItems);
    item->setIcon(0, image);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    for (int column = 0; column < columnCount(); ++column)
        item->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    addTopLevelItem(item);
    return item;
}

void TListView::setFocusedItem(QTreeWidgetItem* item)
{
    setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
}

void TListView::raiseForRows(const QItemSelection& selection)
{
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (QTreeWidgetItem* item = topLevelItem(row))
                emit itemChange(item);
        }
    }
}

bool TListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!index.isValid() || index.column() == 0)
        return QTreeWidget::edit(index, trigger, event);
    // A slow click on a sub-item edits nothing; F2 edits the caption of the
    // focused item whichever cell holds the focus.
    if (trigger == SelectedClicked || trigger == NoEditTriggers)
        return false;
    return QTreeWidget::edit(index.siblingAtColumn(0), trigger, event);
}

QModelIndex TListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The item views make the first item the current one when they take the
    // focus without one; the list gets no focused item that way.
    if (cursorAction == MoveNext && !currentIndex().isValid() && !tabKeyNavigation())
        return {};
    return QTreeWidget::moveCursor(cursorAction, modifiers);
}
