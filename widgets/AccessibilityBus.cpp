// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/AccessibilityBus.h"

#include "widgets/AccessibleInterfaces.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace {

// The connection the platform's bridge holds to the accessibility bus.
QDBusConnection bridgeBus()
{
    return QDBusConnection(QStringLiteral("a11y"));
}

// Where the bridge answers for every accessible object: the objects are its
// sub-paths, by their unique id in decimal, and the application is "root".
const QString AccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString RootName = QStringLiteral("root");

QString pathOf(const QString& name)
{
    return AccessiblePath + QLatin1Char('/') + name;
}

// What a call changes, for the rules that refuse it.
enum class Change { None, Text, Value, Other };

Change changeOf(const QString& interface, const QString& member)
{
    // Copying leaves the field as it is.
    if (interface == QLatin1String("org.a11y.atspi.EditableText"))
        return member == QLatin1String("CopyText") ? Change::None : Change::Text;
    if (interface == QLatin1String("org.a11y.atspi.Value"))
        return member == QLatin1String("SetCurrentValue") ? Change::Value : Change::None;
    static const QSet<QString> changing = {
        QStringLiteral("org.a11y.atspi.Action.DoAction"),
        QStringLiteral("org.a11y.atspi.Action.DoActionName"),
        QStringLiteral("org.a11y.atspi.Component.GrabFocus"),
        QStringLiteral("org.a11y.atspi.Selection.SelectChild"),
        QStringLiteral("org.a11y.atspi.Selection.DeselectSelectedChild"),
        QStringLiteral("org.a11y.atspi.Selection.DeselectChild"),
        QStringLiteral("org.a11y.atspi.Selection.SelectAll"),
        QStringLiteral("org.a11y.atspi.Selection.ClearSelection"),
        QStringLiteral("org.a11y.atspi.Text.SetCaretOffset"),
        QStringLiteral("org.a11y.atspi.Text.AddSelection"),
        QStringLiteral("org.a11y.atspi.Text.RemoveSelection"),
        QStringLiteral("org.a11y.atspi.Text.SetSelection"),
        QStringLiteral("org.a11y.atspi.Table.AddRowSelection"),
        QStringLiteral("org.a11y.atspi.Table.AddColumnSelection"),
        QStringLiteral("org.a11y.atspi.Table.RemoveRowSelection"),
        QStringLiteral("org.a11y.atspi.Table.RemoveColumnSelection"),
    };
    return changing.contains(interface + QLatin1Char('.') + member) ? Change::Other : Change::None;
}

bool refuses(QAccessibleInterface* iface, Change change)
{
    if (change == Change::None)
        return false;
    const QWidget* widget = widgetOf(iface);
    if (blockedByModal(widget))
        return true;
    const QAccessible::State state = iface->state();
    const bool disabled = state.disabled || (widget && !widget->isEnabled());
    if (change == Change::Text)
        return state.readOnly || disabled;
    if (change == Change::Value)
        return disabled;
    return false;
}

QAccessibleInterface* interfaceAt(const QString& path)
{
    if (!path.startsWith(AccessiblePath + QLatin1Char('/')))
        return nullptr;
    const QString id = path.mid(AccessiblePath.size() + 1);
    if (id == RootName)
        return QAccessible::queryAccessibleInterface(qApp);
    bool ok = false;
    const QAccessible::Id number = id.toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(number) : nullptr;
}

// Stands in front of the bridge's own handler at its path and passes every
// call on to it but those the rules refuse, which it answers itself as the
// bridge answers a call that did nothing.
class CallGuard final : public QDBusVirtualObject {
public:
    explicit CallGuard(QDBusVirtualObject* bridge)
        : QDBusVirtualObject(bridge)
        , m_bridge(bridge)
    {
        setObjectName(QStringLiteral("brevixCallGuard"));
    }

    QString introspect(const QString& path) const override { return m_bridge->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QString interface = message.interface();
        QString member = message.member();
        // The bridge takes a property as the method named for it: setting
        // Value's CurrentValue is SetCurrentValue.
        const QList<QVariant> arguments = message.arguments();
        if (interface == QLatin1String("org.freedesktop.DBus.Properties") && arguments.size() >= 2) {
            interface = arguments.at(0).toString();
            member += arguments.at(1).toString();
        }
        const Change change = changeOf(interface, member);
        if (change != Change::None) {
            QAccessibleInterface* iface = interfaceAt(message.path());
            if (iface && iface->isValid() && refuses(iface, change)) {
                // Setting a value has no answer but that it was heard; the
                // methods answer whether they did anything.
                connection.send(change == Change::Value ? message.createReply() : message.createReply(false));
                return true;
            }
        }
        return m_bridge->handleMessage(message, connection);
    }

private:
    QDBusVirtualObject* m_bridge; // the guard's parent
};

void guardBridge()
{
    QDBusConnection bus = bridgeBus();
    if (!bus.isConnected())
        return;
    QObject* registered = bus.objectRegisteredAt(AccessiblePath);
    if (!registered || dynamic_cast<CallGuard*>(registered))
        return;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(registered);
    if (!bridge)
        return;
    auto* guard = dynamic_cast<CallGuard*>(
        bridge->findChild<QObject*>(QStringLiteral("brevixCallGuard"), Qt::FindDirectChildrenOnly));
    if (!guard)
        guard = new CallGuard(bridge);
    bus.unregisterObject(AccessiblePath);
    if (!bus.registerVirtualObject(AccessiblePath, guard, QDBusConnection::SubPath))
        bus.registerVirtualObject(AccessiblePath, bridge, QDBusConnection::SubPath);
}

// The bridge tells that it is active before it registers its handler, so
// the guard goes in front of it once that is done.
class BridgeActivation final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, qApp, &guardBridge);
    }
};

} // namespace

void guardAccessibilityBus()
{
    static bool observing = false;
    if (observing)
        return;
    observing = true;
    // Never removed: it lives as long as the toolkit's list of observers.
    static BridgeActivation activation;
    QAccessible::installActivationObserver(&activation);
    if (QAccessible::isActive())
        QTimer::singleShot(0, qApp, &guardBridge);
}

void sendExpandedChange(QAccessibleInterface* row, bool expanded)
{
    QDBusConnection bus = bridgeBus();
    if (!row || !bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(pathOf(QString::number(QAccessible::uniqueId(row))),
                                                     QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(pathOf(RootName));
    application.endStructure();
    signal << QStringLiteral("expanded") << int(expanded) << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariant::fromValue(application);
    bus.send(signal);
}
