// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TRxPopupMenu.h"

#include "widgets/TClassicStyle.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

// Keeps a list of actions and shows them as a popup that measures, paints and runs them. popup()
// takes the window's size from the item sizes, so items and the minimum width belong before it.
// Painting walks the item rectangles and hands each non-empty one to drawItem(), which calls the
// draw handler. Mouse and keys share one highlighted index, and a release on an item or Enter ends
// in activate(), which closes the menu and triggers the action.
TRxPopupMenu::TRxPopupMenu(QWidget* parent, const QString& name)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(name);
    setMouseTracking(true);
    setFont(menuFont());
    // Qt no longer clears the background for this window, so paintEvent must cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QAction* TRxPopupMenu::addItem(const QString& name, const QString& caption)
{
    // The menu is the action's parent and deletes it; the list order is the order on screen.
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    m_items.append(item);
    updateGeometry();
    return item;
}

int TRxPopupMenu::indexOf(const QAction* item) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i) == item)
            return i;
    }
    return -1;
}

bool TRxPopupMenu::isSeparator(int index) const
{
    const QAction* item = m_items.value(index);
    return item && item->text() == QLatin1String("-");
}

bool TRxPopupMenu::selectable(int index) const
{
    // The range test comes first because at() needs a valid index. A disabled item still counts:
    // it can be highlighted, but activate() will not trigger it.
    return index >= 0 && index < m_items.size() && !isSeparator(index) && m_items.at(index)->isVisible();
}

QFont TRxPopupMenu::menuFont() const
{
    return QApplication::font("QMenu");
}

int TRxPopupMenu::checkWidth() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
}

int TRxPopupMenu::menuBarHeight() const
{
    // A classic menu bar: a line of the menu font with three pixels above
    // and below.
    return QFontMetrics(menuFont()).height() + 6;
}

int TRxPopupMenu::margin() const
{
    // A check width of 13 gives 3.9, rounded to 4.
    return qRound(checkWidth() * 0.3);
}

int TRxPopupMenu::textWidth(const QString& text) const
{
    // Tabs count as characters, not as jumps to a tab stop.
    const QFontMetrics metrics(menuFont());
    const qsizetype tabs = text.count(QLatin1Char('\t'));
    return metrics.horizontalAdvance(QString(text).remove(QLatin1Char('\t'))) +
           int(tabs) * metrics.horizontalAdvance(QLatin1Char('\t'));
}

int TRxPopupMenu::itemHeight(int index) const
{
    const QAction* item = m_items.value(index);
    if (!item || !item->isVisible())
        return 0;
    const QFontMetrics metrics(menuFont());
    // A line height of 13 gives 6, raised to 9; one of 20 gives 10.
    if (isSeparator(index))
        return qMax(metrics.height() / 2, 9);
    return qMax(menuBarHeight() - 2, metrics.height());
}

int TRxPopupMenu::itemWidth(int index) const
{
    const QAction* item = m_items.value(index);
    if (!item || !item->isVisible())
        return 0;
    // Two tabs and a space pad the caption. With a check width of 13 the margins take 8, so an
    // item is 22 pixels wider than its padded text.
    return 2 * margin() + textWidth(item->text() + QLatin1String("\t\t")) + textWidth(QStringLiteral(" ")) +
           checkWidth() + 1;
}

void TRxPopupMenu::setMinimumItemWidth(int width)
{
    m_minimumItemWidth = width;
    updateGeometry();
}

int TRxPopupMenu::contentWidth() const
{
    int width = m_minimumItemWidth;
    for (int i = 0; i < m_items.size(); ++i)
        width = qMax(width, itemWidth(i));
    return width;
}

QRect TRxPopupMenu::itemRect(int index) const
{
    if (index < 0 || index >= m_items.size())
        return {};
    int top = 0;
    // Hidden items have height 0, so those below them move up. After heights of 17 and 9 the third
    // item starts at 26.
    for (int i = 0; i < index; ++i)
        top += itemHeight(i);
    return QRect(0, top, contentWidth(), itemHeight(index));
}

int TRxPopupMenu::itemAt(const QPoint& pos) const
{
    // Positions come in widget coordinates, while item rectangles start inside the frame: (10, 25)
    // becomes (7, 22). Separators are found too, and the callers here filter them through
    // selectable().
    const QPoint inner = pos - QPoint(FrameWidth, FrameWidth);
    for (int i = 0; i < m_items.size(); ++i) {
        const QRect rect = itemRect(i);
        if (!rect.isEmpty() && rect.contains(inner))
            return i;
    }
    return -1;
}

QSize TRxPopupMenu::sizeHint() const
{
    int height = 0;
    for (int i = 0; i < m_items.size(); ++i)
        height += itemHeight(i);
    return QSize(contentWidth() + 2 * FrameWidth, height + 2 * FrameWidth);
}

void TRxPopupMenu::setHighlighted(int index)
{
    // Separators, hidden items and bad indexes all clear the highlight, so callers can pass the
    // result of itemAt() as it is.
    if (!selectable(index))
        index = -1;
    if (index == m_highlighted)
        return;
    m_highlighted = index;
    update();
}

void TRxPopupMenu::popup(int x, int y, std::optional<QPoint> pointer)
{
    const QSize size = sizeHint();
    const QPoint keepClear = pointer.value_or(QPoint(x, y));
    QPoint pos(x, y);
    const QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        // QRect's right() is the last pixel inside, hence the + 1. On a screen 1920 wide from 0, a
        // menu 120 wide at x = 1850 would end at 1970, so it moves to 1730, or to 1720 with the
        // pointer at 1840.
        if (x + size.width() > area.right() + 1)
            pos.setX(qMin(x, keepClear.x()) - size.width());
        if (y + size.height() > area.bottom() + 1)
            pos.setY(qMin(y, keepClear.y()) - size.height());
        // A point off the screen altogether still gets a menu on it.
        pos.setX(qMax(area.left(), qMin(pos.x(), area.right() + 1 - size.width())));
        // The outer qMax wins, so a menu taller than the screen shows its top and loses its
        // bottom.
        pos.setY(qMax(area.top(), qMin(pos.y(), area.bottom() + 1 - size.height())));
    }
    m_highlighted = -1;
    setGeometry(QRect(pos, size));
    show();
}

void TRxPopupMenu::drawItem(QPainter& painter, int index, QRect rect, bool selected)
{
    QAction* item = m_items.value(index);
    if (!item)
        return;
    const QPalette& colours = palette();
    const QColor text = colours.color(selected ? QPalette::HighlightedText : QPalette::WindowText);
    const QColor fill = colours.color(selected ? QPalette::Highlight : QPalette::Window);

    // Only the left edge moves, so the width shrinks by one and the first column keeps what was
    // painted before.
    rect.setLeft(rect.left() + 1);
    // The owner draws on a canvas of page pixels, so that on a scaled screen
    // its lines are blocks of the screen's factor, as the menu's edge is.
    paintInPagePixels(&painter, rect, [&](QPainter* canvas) {
        canvas->save();
        canvas->setFont(menuFont());
        canvas->setPen(text);
        canvas->setBrush(fill);
        // Text is written on the brush, as on a classic canvas.
        canvas->setBackground(fill);
        canvas->setBackgroundMode(Qt::OpaqueMode);
        canvas->setClipRect(rect, canvas->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        canvas->fillRect(rect, fill);
        // The pointer is set just for the handler's call and cleared after it, so canvas() then
        // returns null again.
        m_canvas = canvas;
        if (m_onDrawItem)
            m_onDrawItem(this, item, rect, selected);
        m_canvas = nullptr;
        canvas->restore();
    });
}

void TRxPopupMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect frame = rect();
    painter.fillRect(frame, colours.color(QPalette::Window));
    // The style's raised menu edge.
    QStyleOptionFrame edge;
    edge.initFrom(this);
    edge.lineWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, &edge, this);
    style()->drawPrimitive(QStyle::PE_FrameMenu, &edge, &painter, this);
    painter.translate(FrameWidth, FrameWidth);
    for (int i = 0; i < m_items.size(); ++i) {
        const QRect item = itemRect(i);
        if (!item.isEmpty())
            drawItem(painter, i, item, i == m_highlighted);
    }
}

void TRxPopupMenu::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (rect().contains(pos))
        setHighlighted(itemAt(pos));
    else
        setHighlighted(-1);
}

void TRxPopupMenu::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (!rect().contains(pos)) {
        // A press outside closes the popup.
        QWidget::mousePressEvent(event);
        return;
    }
    setHighlighted(itemAt(pos));
}

void TRxPopupMenu::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (!rect().contains(pos))
        return;
    // Either button chooses an item, as in a context menu.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    // The item under the pointer counts, not the highlighted one; on a separator nothing happens
    // and the menu stays open.
    const int index = itemAt(pos);
    if (selectable(index))
        activate(index);
}

void TRxPopupMenu::leaveEvent(QEvent* event)
{
    setHighlighted(-1);
    QWidget::leaveEvent(event);
}

void TRxPopupMenu::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        step(-1);
        break;
    case Qt::Key_Down:
        step(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selectable(m_highlighted))
            activate(m_highlighted);
        else
            close();
        break;
    case Qt::Key_Home:
        // The starts lie one place outside the list, -1 here and the item count for End, because
        // the search looks at start + direction first.
        highlightFrom(-1, 1);
        break;
    case Qt::Key_End:
        highlightFrom(int(m_items.size()), -1);
        break;
    case Qt::Key_Escape:
    // Alt leaves the menu altogether, as in the classic menus.
    case Qt::Key_Alt:
        close();
        break;
    default:
        break;
    }
    // The menu takes every key while it is open.
    event->accept();
}

void TRxPopupMenu::hideEvent(QHideEvent* event)
{
    m_highlighted = -1;
    QWidget::hideEvent(event);
}

void TRxPopupMenu::step(int direction)
{
    const int count = int(m_items.size());
    // With no items the modulo below would divide by zero.
    if (count == 0)
        return;
    // From no highlight, Down starts at the first item and Up at the last.
    int index = m_highlighted < 0 ? (direction > 0 ? -1 : count) : m_highlighted;
    for (int tried = 0; tried < count; ++tried) {
        // With four items, Down from 3 gives (3 + 1 + 4) % 4 = 0 and Up from 0 gives 3. The loop
        // tries each item once, so a menu with nothing selectable ends without a change.
        index = (index + direction + count) % count;
        if (selectable(index)) {
            setHighlighted(index);
            return;
        }
    }
}

void TRxPopupMenu::highlightFrom(int start, int direction)
{
    // The first selectable item after start in the direction given; no
    // wrapping round, so Home and End stop at the ends.
    for (int index = start + direction; index >= 0 && index < int(m_items.size()); index += direction) {
        if (selectable(index)) {
            setHighlighted(index);
            return;
        }
    }
}

void TRxPopupMenu::activate(int index)
{
    // Closing may run code that deletes the menu and its actions with it, so the action is held in
    // a QPointer and no member is used after close().
    QPointer<QAction> item = m_items.value(index);
    // The menu is gone before the command runs.
    close();
    if (item && item->isEnabled())
        item->trigger();
}
