// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TAccessibility.h"

#include "widgets/AccessibilityBus.h"
#include "widgets/AccessibleInterfaces.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TRxPopupMenuAccessible.h"
#include "widgets/TTreeViewAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTreeWidget>

namespace {

void filterUpdate(QAccessibleEvent* event);

// A handler installed before ours, such as a test's recorder; it then hears
// what the platform would.
QAccessible::UpdateHandler previousUpdateHandler = nullptr;

// What a screen reader hears about is the window in front of the user. A
// page that is still hidden (being made, or filling its tables) says
// nothing, and the focus is only ever reported in the active window or in
// a popup opened over it; a view whose current row changes reports focus
// whether or not it has it.
bool reachesUser(QAccessibleEvent* event)
{
    // Going away is news of a window that has just been shown.
    switch (event->type()) {
    case QAccessible::ObjectHide:
    case QAccessible::ObjectDestroyed:
    case QAccessible::PopupMenuEnd:
    case QAccessible::DialogEnd:
        return true;
    default:
        break;
    }
    const QWidget* widget = widgetOf(event->accessibleInterface());
    if (!widget)
        return true;
    const QWidget* window = widget->window();
    if (!window->isVisible())
        return false;
    if (event->type() == QAccessible::Focus)
        return window == QApplication::activeWindow() || window->windowType() == Qt::Popup;
    return true;
}

void passOn(QAccessibleEvent* event)
{
    if (previousUpdateHandler) {
        previousUpdateHandler(event);
        return;
    }
    // The toolkit has applied a model change to the view's interface before
    // calling us, and the platform's bridge passes none on: handing it over
    // again would apply it twice.
    if (event->type() == QAccessible::TableModelChanged)
        return;
    // Without a handler of its own the toolkit hands the event to the platform.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdate);
}

void filterUpdate(QAccessibleEvent* event)
{
    if (!assistiveTechnologyListens() || !reachesUser(event))
        return;
    // A list or tree that gets the focus has it on its current row, and the
    // row is what is read; the view alone would say only its own name. With
    // no current row yet it is the first, where the arrow keys begin.
    if (event->type() == QAccessible::Focus && event->child() < 0) {
        if (auto* view = qobject_cast<QTreeWidget*>(event->object())) {
            QTreeWidgetItem* current = view->currentItem() ? view->currentItem() : view->topLevelItem(0);
            if (QAccessibleInterface* row = nodeInterface(view, current)) {
                QAccessibleEvent focus(row, QAccessible::Focus);
                passOn(&focus);
                return;
            }
        }
    }
    passOn(event);
}

// Hands every widget to the describer when it is polished, which happens
// once, before the widget is first shown.
class PolishWatcher final : public QObject {
public:
    PolishWatcher(QObject* parent, std::function<void(QWidget*)> describe)
        : QObject(parent)
        , m_describe(std::move(describe))
    {}

    void setDescribe(std::function<void(QWidget*)> describe) { m_describe = std::move(describe); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
            holdSelections(static_cast<QWidget*>(watched), event->type() == QEvent::WindowBlocked);
            return false;
        }
        if (event->type() != QEvent::Polish)
            return false;
        if (auto* menu = qobject_cast<TRxPopupMenu*>(watched))
            announceMenu(menu);
        if (m_describe)
            m_describe(static_cast<QWidget*>(watched));
        return false;
    }

private:
    // The rows of a list or tree in a window behind a modal one take no
    // selection, as the mouse cannot select them: assistive technology
    // selects a row by its action only where the view allows selecting.
    static void holdSelections(QWidget* window, bool blocked)
    {
        static constexpr const char* HeldMode = "brevixHeldSelectionMode";
        if (!window->isWindow())
            return;
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            const QVariant held = view->property(HeldMode);
            if (blocked && !held.isValid()) {
                view->setProperty(HeldMode, int(view->selectionMode()));
                view->setSelectionMode(QAbstractItemView::NoSelection);
            } else if (!blocked && held.isValid()) {
                view->setSelectionMode(QAbstractItemView::SelectionMode(held.toInt()));
                view->setProperty(HeldMode, QVariant());
            }
        }
    }

    std::function<void(QWidget*)> m_describe;
};

QPointer<PolishWatcher> polishWatcher;

} // namespace

bool assistiveTechnologyListens()
{
    return QAccessible::isActive() || previousUpdateHandler;
}

void installAccessibility(std::function<void(QWidget*)> describe)
{
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(accessibleFactory);
        previousUpdateHandler = QAccessible::installUpdateHandler(filterUpdate);
        guardAccessibilityBus();
        factoryInstalled = true;
    }
    if (polishWatcher) {
        polishWatcher->setDescribe(std::move(describe));
        return;
    }
    polishWatcher = new PolishWatcher(qApp, std::move(describe));
    qApp->installEventFilter(polishWatcher);
}
