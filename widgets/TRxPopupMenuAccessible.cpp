// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TRxPopupMenuAccessible.h"

#include "widgets/Caption.h"
#include "widgets/TRxPopupMenu.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

// An item of the owner-drawn menu. Its caption only sizes it; what it says
// is the text the page draws, given to the item as MenuItemTextProperty.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(TRxPopupMenu* menu, QAction* item)
        : m_menu(menu)
        , m_item(item)
    {}

    bool isValid() const override { return m_menu && m_item; }
    QObject* object() const override { return m_item; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid() || separator())
            return {};
        const QString drawn = m_item->property(MenuItemTextProperty).toString();
        return drawn.isEmpty() ? readCaption(m_item->text()).text.trimmed() : drawn;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect item = m_menu->itemRect(index());
        const int frame = TRxPopupMenu::FrameWidth;
        return QRect(m_menu->mapToGlobal(item.topLeft() + QPoint(frame, frame)), item.size());
    }

    QAccessible::Role role() const override
    {
        return separator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid() || !m_menu->isVisible())
            state.invisible = true;
        if (isValid() && !separator()) {
            state.focusable = true;
            state.focused = state.hotTracked = m_menu->highlighted() == index();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && isValid() && !separator())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction() || !isValid() || separator())
            return;
        // As a click on the item: the menu closes before the command runs.
        QPointer<QAction> item = m_item;
        m_menu->close();
        if (item)
            item->trigger();
    }

private:
    int index() const { return m_menu->indexOf(m_item); }
    bool separator() const { return m_menu->isSeparator(index()); }

    QPointer<TRxPopupMenu> m_menu;
    QPointer<QAction> m_item;
};

class MenuAccessible final : public QAccessibleWidget {
public:
    explicit MenuAccessible(TRxPopupMenu* menu)
        : QAccessibleWidget(menu, QAccessible::PopupMenu)
    {}

    // The menu is a part of the window it opens from, so that a screen
    // reader coming back from it to that window does not read the window
    // out anew as one just entered.
    QAccessibleInterface* parent() const override
    {
        if (QWidget* owner = menu()->parentWidget())
            return QAccessible::queryAccessibleInterface(owner->window());
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return int(menu()->items().size()); }

    QAccessibleInterface* child(int index) const override
    {
        QAction* item = menu()->items().value(index);
        if (!item)
            return nullptr;
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(item))
            return known;
        auto* iface = new MenuItemAccessible(menu(), item);
        QAccessible::registerAccessibleInterface(iface);
        return iface;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(menu()->items().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
    }

    QAccessibleInterface* focusChild() const override { return child(menu()->highlighted()); }

    // Open with nothing highlighted, the menu itself has the focus.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = menu()->isVisible() && menu()->highlighted() < 0;
        return state;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        return child(menu()->itemAt(menu()->mapFromGlobal(QPoint(x, y))));
    }

private:
    TRxPopupMenu* menu() const { return static_cast<TRxPopupMenu*>(widget()); }
};

// Tells assistive technology when the menu opens and closes and which item
// the keyboard or the mouse has highlighted: the menu repaints after each
// change of its highlight.
class MenuWatcher final : public QObject {
public:
    explicit MenuWatcher(TRxPopupMenu* menu)
        : QObject(menu)
        , m_menu(menu)
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show: {
            m_highlighted = -1;
            QAccessibleEvent start(m_menu, QAccessible::PopupMenuStart);
            QAccessible::updateAccessibility(&start);
            // The menu itself takes the focus first, so that its name is read
            // before its items.
            QAccessibleEvent focus(m_menu, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            break;
        }
        case QEvent::Hide: {
            QAccessibleEvent end(m_menu, QAccessible::PopupMenuEnd);
            QAccessible::updateAccessibility(&end);
            // The keyboard focus never left the window below, so the toolkit
            // does not report it coming back. It is reported once the chosen
            // command has run, so that what is read is the result.
            QTimer::singleShot(0, m_menu, [] {
                if (QWidget* focus = QApplication::focusWidget()) {
                    QAccessibleEvent back(focus, QAccessible::Focus);
                    QAccessible::updateAccessibility(&back);
                }
            });
            break;
        }
        case QEvent::Paint:
            if (m_menu->highlighted() != m_highlighted) {
                m_highlighted = m_menu->highlighted();
                if (m_highlighted >= 0) {
                    QAccessibleEvent focus(m_menu, QAccessible::Focus);
                    focus.setChild(m_highlighted);
                    QAccessible::updateAccessibility(&focus);
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    TRxPopupMenu* m_menu;
    int m_highlighted = -1;
};

} // namespace

QAccessibleInterface* accessibleMenu(TRxPopupMenu* menu)
{
    return new MenuAccessible(menu);
}

void announceMenu(TRxPopupMenu* menu)
{
    new MenuWatcher(menu);
}
