// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QPainter;

// An owner-drawn popup menu. The menu sizes its items from their captions
// and prepares the canvas for each item (menu font, menu or highlight
// colours, the item rectangle moved one pixel right, clipped and filled);
// what the item shows is left to the draw handler. A caption of "-" makes a
// separator, which is never highlighted and never triggers.
class TRxPopupMenu final : public QWidget {
    Q_OBJECT

public:
    using DrawItemHandler =
        std::function<void(TRxPopupMenu* sender, QAction* item, const QRect& rect, bool selected)>;

    // Width of the raised frame around the items.
    static constexpr int FrameWidth = 3;

    TRxPopupMenu(QWidget* parent, const QString& name);

    QAction* addItem(const QString& name, const QString& caption);
    const QList<QAction*>& items() const { return m_items; }
    int indexOf(const QAction* item) const;
    bool isSeparator(int index) const;

    void setOnDrawItem(DrawItemHandler handler) { m_onDrawItem = std::move(handler); }
    // The canvas of the item being drawn; only valid inside the draw handler.
    QPainter* canvas() const { return m_canvas; }

    // Opens the menu with its top-left corner at the screen point (x, y).
    // As a classic menu, where it does not fit to the right of the point it
    // opens to the left of it, and where it does not fit below, above it;
    // when it opens so it also keeps clear of `pointer` (the mouse, screen
    // coordinates), so that the click that opened it cannot choose an item.
    void popup(int x, int y, std::optional<QPoint> pointer = std::nullopt);

    QFont menuFont() const;
    int checkWidth() const;
    int menuBarHeight() const;
    int margin() const;
    int textWidth(const QString& text) const;
    int itemHeight(int index) const;
    int itemWidth(int index) const;
    // The items never get narrower than this (before the left-edge move).
    void setMinimumItemWidth(int width);
    int contentWidth() const;
    // An item's full rectangle, in the coordinates inside the frame.
    QRect itemRect(int index) const;
    int itemAt(const QPoint& pos) const;

    int highlighted() const { return m_highlighted; }
    void setHighlighted(int index);

    // Prepares the canvas and runs the draw handler for one item; `rect` is
    // the item's full rectangle in the painter's coordinates.
    void drawItem(QPainter& painter, int index, QRect rect, bool selected);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void step(int direction);
    void highlightFrom(int start, int direction);
    void activate(int index);
    bool selectable(int index) const;

    QList<QAction*> m_items;
    DrawItemHandler m_onDrawItem;
    QPainter* m_canvas = nullptr;
    int m_highlighted = -1;
    int m_minimumItemWidth = 0;
};
