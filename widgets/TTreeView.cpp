// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TTreeView.h"

#include "widgets/TClassicStyle.h"
#include "widgets/TImageList.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Draws a node's image flush with the left edge of its row cell, where the
// node's icon column begins, and the text after it. As in the classic tree
// the highlight covers the text alone, with a one-pixel margin, and only
// while the tree has the focus: without it the selection is not shown.
class TreeNodeDelegate final : public QStyledItemDelegate {
public:
    explicit TreeNodeDelegate(TTreeView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QSize imageSize = opt.decorationSize;
        if (opt.features.testFlag(QStyleOptionViewItem::HasDecoration)) {
            const QPixmap image = opt.icon.pixmap(imageSize);
            painter->drawPixmap(opt.rect.left(), opt.rect.top() + (opt.rect.height() - image.height()) / 2,
                                image);
        }
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (!style)
            return;
        const bool focused = m_view->hasFocus();
        const bool highlighted = focused && opt.state.testFlag(QStyle::State_Selected);
        const bool focusFrame = focused && opt.state.testFlag(QStyle::State_HasFocus);
        const QRect bar = m_view->highlightRect(opt.rect, imageSize.width(), opt.text, opt.fontMetrics);
        opt.rect.setLeft(opt.rect.left() + imageSize.width());
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        opt.icon = QIcon();
        opt.decorationSize = QSize();
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (highlighted) {
            painter->fillRect(bar, opt.palette.brush(QPalette::Highlight));
            opt.palette.setColor(QPalette::Text, opt.palette.color(QPalette::HighlightedText));
        }
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        if (focusFrame) {
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(opt);
            frame.rect = bar;
            frame.backgroundColor = opt.palette.color(highlighted ? QPalette::Highlight : QPalette::Base);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A row is as high as an image, or as the text with room for its highlight.
        size.setHeight(qMax(option.decorationSize.height(), option.fontMetrics.height() + 3));
        return size;
    }

private:
    TTreeView* m_view;
};

} // namespace

TTreeView::TTreeView(QWidget* parent, const QString& name, const QRect& geometry)
    : QTreeWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setColumnCount(1);
    setHeaderHidden(true);
    // The hidden header names its column "1" unless told otherwise, and
    // screen readers read a row's column header.
    headerItem()->setText(0, QString());
    // Long texts scroll sideways instead of being cut off.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setAllColumnsShowFocus(false);
    setItemDelegate(new TreeNodeDelegate(this));
    viewport()->setMouseTracking(true);
}

QRect TTreeView::highlightRect(const QRect& cell, int imageWidth, const QString& text,
                               const QFontMetrics& metrics) const
{
    // The style writes the text this far into what is left of the cell.
    const int textLeft =
        cell.left() + imageWidth + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return QRect(textLeft - 1, cell.top(), metrics.horizontalAdvance(text) + 2, cell.height());
}

QRect TTreeView::highlightRect(const QTreeWidgetItem* node) const
{
    if (!node)
        return {};
    const QRect cell = visualItemRect(node);
    if (cell.isEmpty())
        return {};
    return highlightRect(cell, iconSize().width(), node->text(0), QFontMetrics(font()));
}

void TTreeView::setImages(TImageList* images)
{
    m_images = images;
    if (images)
        setIconSize(images->imageSize());
}

int TTreeView::imageIndex(const QTreeWidgetItem* node) const
{
    return node ? node->data(0, ImageIndexRole).toInt() : -1;
}

void TTreeView::setImageIndex(QTreeWidgetItem* node, int index)
{
    if (!node)
        return;
    node->setData(0, ImageIndexRole, index);
    node->setIcon(0, m_images ? m_images->icon(index) : QIcon());
}

void TTreeView::beginUpdate()
{
    if (m_updateDepth++ == 0)
        header()->setSectionResizeMode(QHeaderView::Fixed);
}

void TTreeView::endUpdate()
{
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QTreeWidgetItem* TTreeView::buttonAt(const QPoint& pos) const
{
    QTreeWidgetItem* node = itemAt(pos);
    if (!node || node->childCount() == 0 || !itemsExpandable())
        return nullptr;
    if (!rootIsDecorated() && !node->parent())
        return nullptr;
    // The box sits in the indent cell just left of the node's own cell.
    const QRect cell = visualItemRect(node);
    const QRect button(cell.left() - indentation(), cell.top(), indentation(), cell.height());
    return button.contains(pos) ? node : nullptr;
}

int TTreeView::scrolledColumns() const
{
    return horizontalOffset();
}

void TTreeView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int offset = horizontalScrollBar()->value();
    QTreeWidget::scrollTo(index, hint);
    horizontalScrollBar()->setValue(offset);
}

void TTreeView::announceToggle(QTreeWidgetItem* node)
{
    if (!node)
        return;
    // Selecting the node must not scroll the rows under the mouse before the
    // toggle goes to the node that was hit.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    if (node->isExpanded())
        emit collapsing(node);
    else
        emit expanding(node);
    setAutoScroll(scrolls);
}

void TTreeView::mousePressEvent(QMouseEvent* event)
{
    // Only the left button selects and opens: a right click keeps the
    // selection (and so the description), and no other button does anything.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_leftPressed = viewport()->rect().contains(pos);
    if (style()->styleHint(QStyle::SH_ListViewExpand_SelectMouseType, nullptr, this) ==
        QEvent::MouseButtonPress)
        announceToggle(buttonAt(pos));
    QTreeWidget::mousePressEvent(event);
}

void TTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (style()->styleHint(QStyle::SH_ListViewExpand_SelectMouseType, nullptr, this) ==
        QEvent::MouseButtonRelease)
        announceToggle(buttonAt(pos));
    QTreeWidget::mouseReleaseEvent(event);
    const bool click = m_leftPressed && viewport()->rect().contains(pos);
    m_leftPressed = false;
    if (click)
        emit leftClicked();
}

void TTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // A double click on a node's text toggles it, as on its button.
    QTreeWidgetItem* node = itemAt(event->position().toPoint());
    if (node && node->childCount() > 0 && expandsOnDoubleClick() && itemsExpandable() &&
        !buttonAt(event->position().toPoint()))
        announceToggle(node);
    QTreeWidget::mouseDoubleClickEvent(event);
}

void TTreeView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseMoved(event->modifiers(), pos.x(), pos.y());
    QTreeWidget::mouseMoveEvent(event);
}

bool TTreeView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // A node whose text the tree cuts off shows the whole text in a tip
        // while the pointer rests on it; other nodes show none.
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = cutOffText(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, viewport(), highlightRect(itemAt(help->pos())));
        }
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

QString TTreeView::cutOffText(const QPoint& pos) const
{
    QTreeWidgetItem* node = itemAt(pos);
    const QRect text = highlightRect(node);
    if (!node || !text.contains(pos))
        return {};
    const QRect shown = viewport()->rect();
    if (text.left() >= shown.left() && text.right() <= shown.right())
        return {};
    return node->text(0);
}

void TTreeView::focusInEvent(QFocusEvent* event)
{
    // The focus moved here by the keyboard makes the first node current,
    // which selects it (below). The focus only coming back, when a menu
    // closes or the window is activated again, chooses no node: with no
    // selection yet there must still be none.
    const bool returning = event->reason() == Qt::PopupFocusReason ||
                           event->reason() == Qt::ActiveWindowFocusReason ||
                           event->reason() == Qt::OtherFocusReason;
    if (returning && !currentIndex().isValid()) {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
        return;
    }
    QTreeWidget::focusInEvent(event);
}

void TTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Asterisk && currentItem()) {
        expandBranch(currentItem());
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                         (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) ||
                         (event->key() == Qt::Key_Space && modifiers == Qt::NoModifier);
    QTreeWidgetItem* node = currentItem();
    if (menuKey && node && node->isSelected()) {
        event->accept();
        emit menuKeyPressed();
        return;
    }
    if (node && modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Backspace:
            // The classic tree's way up: the parent becomes the selected node.
            if (QTreeWidgetItem* parent = node->parent())
                setCurrentItem(parent);
            event->accept();
            return;
        case Qt::Key_Plus:
        case Qt::Key_Minus:
            // A node without children neither opens nor closes; the item
            // view would mark it open, and the next Left would then "close"
            // it instead of going to the parent.
            if (node->childCount() == 0) {
                event->accept();
                return;
            }
            break;
        default:
            break;
        }
    }
    QTreeWidget::keyPressEvent(event);
}

void TTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse's right button opens nothing; the keyboard's menu key does,
    // where the platform reports it as a context-menu request only.
    QTreeWidgetItem* node = currentItem();
    if (event->reason() == QContextMenuEvent::Keyboard && node && node->isSelected())
        emit menuKeyPressed();
    event->accept();
}

void TTreeView::expandBranch(QTreeWidgetItem* node)
{
    // Parent before children, as the classic control opens a branch: each
    // closed node is announced, and so may be selected, before it opens.
    if (node->childCount() == 0)
        return;
    if (!node->isExpanded()) {
        emit expanding(node);
        node->setExpanded(true);
    }
    for (int i = 0; i < node->childCount(); ++i)
        expandBranch(node->child(i));
}

void TTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // The lines and boxes are drawn at one pixel to the point and enlarged to
    // the screen's scale: drawn at the screen's resolution, the dotted lines
    // would be dotted by its pixels and the boxes' lines one of them thick.
    paintInPagePixels(painter, rect, [&](QPainter* canvas) { drawPlainBranches(canvas, rect, index); });
}

void TTreeView::drawPlainBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // The first root node has nothing above it to connect to.
    if (index.isValid() && !index.parent().isValid() && index.row() == 0) {
        painter->save();
        const int boxTop = rect.top() + rect.height() / 2 - 4;
        QRegion clip(rect);
        clip -= QRect(rect.left(), rect.top(), indentation(), boxTop - rect.top());
        painter->setClipRegion(clip, Qt::IntersectClip);
        QTreeWidget::drawBranches(painter, rect, index);
        painter->restore();
        return;
    }
    QTreeWidget::drawBranches(painter, rect, index);
}

QItemSelectionModel::SelectionFlags TTreeView::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const
{
    // Once a node is selected one always is: neither a click on empty space
    // nor a Ctrl-click clears the selection.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags flags = QTreeWidget::selectionCommand(index, event);
    if (flags.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

void TTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeWidget::currentChanged(current, previous);
    // Focus arriving by the keyboard makes the first node current without
    // selecting it; the classic control selects it.
    if (current.isValid() && selectionModel() && !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
