// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"

#include "app/Application.h"
#include "app/PageRegistry.h"
#include "pages/ComponentTable.h"
#include "pages/UEnd.h"
#include "pages/UExit.h"
#include "pages/UFreeSpace.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UInstall5.h"
#include "pages/UInstallation.h"
#include "pages/UOnExit.h"
#include "pages/UReboot.h"
#include "pages/Uinstall3.h"
#include "pages/Uprepear1.h"
#include "widgets/Caption.h"
#include "widgets/TAccessibility.h"
#include "widgets/TApplicationWindow.h"
#include "widgets/TEdit.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TListView.h"
#include "widgets/TMemo.h"
#include "widgets/TPage.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TTreeView.h"
#include "widgets/TWindowFrame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>

#include <memory>

namespace {

// What each image says about a component, in the words of the install-state menu.
QString installState(int image)
{
    switch (image) {
    case 0:
    case 3:
        return QStringLiteral("Запускать с моего компьютера");
    case 1:
        return QStringLiteral("Устанавливать при первом вызове");
    case 2:
        return QStringLiteral("Компонент недоступен");
    case 4:
        return QStringLiteral("Запускать с компакт-диска");
    }
    return {};
}

// What a node reads after its text: its install state, its level counted
// from 1, and the component's own description as one line.
QString nodeDescription(int node, int image)
{
    const int level = expectedLevel(node);
    return QStringLiteral("%1, уровень %2. %3")
        .arg(installState(image))
        .arg(level + 1)
        .arg(readingText(componentTable().at(node).description));
}

// What the platform's bridge hears: the recorder is installed before the
// program sets its accessibility up, so it gets what the program passes on.
struct HeardEvent {
    QAccessible::Event type;
    QPointer<QWidget> window; // the window of the widget the event is about
    bool windowShown = false;
    QString name;
    QString description;
    QAccessible::Role role = QAccessible::NoRole;
    QAccessible::Id id = 0;     // as the bus knows the object
    QAccessible::State changed; // for a state change
};

QList<HeardEvent> heard;

void hear(QAccessibleEvent* event)
{
    HeardEvent e;
    e.type = event->type();
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface) {
        e.name = iface->text(QAccessible::Name);
        e.description = iface->text(QAccessible::Description);
        e.role = iface->role();
        e.id = QAccessible::uniqueId(iface);
    }
    for (QAccessibleInterface* above = iface; above; above = above->parent()) {
        if (above->object() && above->object()->isWidgetType()) {
            e.window = static_cast<QWidget*>(above->object())->window();
            e.windowShown = e.window->isVisible();
            break;
        }
        if (above->role() == QAccessible::Application)
            break;
    }
    if (event->type() == QAccessible::StateChanged)
        e.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    heard.append(e);
}

// Whether the events are heard at all: only on a platform whose bridge is
// up, as on a desktop with its accessibility bus (see tst_accessibility_bus).
bool listening()
{
    return QAccessible::isActive();
}

// Whether the session was set up with its accessibility bus switched on
// (tests/a11y_session.sh says so), so that the bridge must be up. The
// program itself never reads this.
bool bridgeExpected()
{
    return qEnvironmentVariableIsSet("BREVIX_A11Y_SESSION");
}

#define REQUIRE_LISTENER()                                                                                   \
    do {                                                                                                     \
        if (!listening() && bridgeExpected())                                                                \
            QFAIL("the session has its accessibility bus on, but no bridge listens");                        \
        if (!listening())                                                                                    \
            QSKIP("no accessibility bridge listens here; tst_accessibility_bus runs this");                  \
    } while (false)

// The events heard of one type, oldest first.
QList<HeardEvent> heardOf(QAccessible::Event type)
{
    QList<HeardEvent> events;
    for (const HeardEvent& e : std::as_const(heard)) {
        if (e.type == type)
            events.append(e);
    }
    return events;
}

QString describeEvent(const HeardEvent& e)
{
    return QStringLiteral("event 0x%1 about \"%2\" in %3")
        .arg(int(e.type), 0, 16)
        .arg(e.name, e.window ? e.window->objectName() : QStringLiteral("no window"));
}

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The address of the session's accessibility bus, as a screen reader asks for it.
QString accessibilityBusAddress()
{
    const QDBusReply<QString> reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    return reply.isValid() ? reply.value() : QString();
}

// Listens on the accessibility bus, as a screen reader does, for the
// expanded-state changes the program sends there.
class BusListener final : public QObject {
    Q_OBJECT

public:
    BusListener()
        : m_bus(QDBusConnection::connectToBus(accessibilityBusAddress(), QStringLiteral("listener")))
    {
        m_listening = m_bus.isConnected() &&
                      m_bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                                    QStringLiteral("StateChanged"), this, SLOT(hear(QDBusMessage)));
    }

    ~BusListener() override { QDBusConnection::disconnectFromBus(QStringLiteral("listener")); }

    bool isListening() const { return m_listening; }
    void clear() { m_changes.clear(); }
    // The object path and the new state of each change heard, oldest first.
    const QList<std::pair<QString, int>>& expandedChanges() const { return m_changes; }

private slots:
    void hear(const QDBusMessage& message)
    {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() >= 2 && arguments[0].toString() == QLatin1String("expanded"))
            m_changes.append({message.path(), arguments[1].toInt()});
    }

private:
    QDBusConnection m_bus;
    bool m_listening = false;
    QList<std::pair<QString, int>> m_changes;
};

// Calls the program's accessible objects over the accessibility bus, as a
// screen reader or any other client there does. The program answers from
// this same process, so a call waits with the event loop running.
class BusClient final {
public:
    BusClient()
        : m_bus(QDBusConnection::connectToBus(accessibilityBusAddress(), QStringLiteral("client")))
    {}
    ~BusClient() { QDBusConnection::disconnectFromBus(QStringLiteral("client")); }
    BusClient(const BusClient&) = delete;
    BusClient& operator=(const BusClient&) = delete;

    bool isConnected() const { return m_bus.isConnected(); }

    QDBusMessage call(QAccessibleInterface* target, const QString& interface, const QString& member,
                      const QVariantList& arguments) const
    {
        const QString path =
            QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(target));
        QDBusMessage message = QDBusMessage::createMethodCall(
            QDBusConnection(QStringLiteral("a11y")).baseService(), path, interface, member);
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::BlockWithGui, 5000);
    }

private:
    QDBusConnection m_bus;
};

// A call over the bus that would change something, and the thing it changes.
enum class BusCall {
    PressBack,       // Action.DoAction on the Back button
    ToggleAccept,    // Action.DoAction on the licence's accept choice
    MinimiseByMenu,  // Action.DoAction on the system menu's Minimise
    InsertText,      // EditableText.InsertText into a field
    SetTextContents, // EditableText.SetTextContents of a field
    DeleteText,      // EditableText.DeleteText in a field
    GrabFocus,       // Component.GrabFocus on a field
    MoveCaret,       // Text.SetCaretOffset in a field
    ScrollLicence,   // the Value CurrentValue property of the licence's scroll bar
    SelectRow,       // Table.AddRowSelection of a list's or tree's row
};

// The window a bus call is made behind.
enum class ModalWindow { DiskSpace, AbortQuestion };

// Whether a reply says the call did something: a method answers true, and
// setting a property has nothing in its answer.
bool replyDid(const QDBusMessage& reply, BusCall call)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return false;
    if (call == BusCall::ScrollLicence)
        return reply.arguments().isEmpty();
    return reply.arguments() == QVariantList{true};
}

// Whether a reply refuses the call: a method answers false, and setting a
// property is answered with nothing; never an error.
bool replyRefused(const QDBusMessage& reply, BusCall call)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return false;
    if (call == BusCall::ScrollLicence)
        return reply.arguments().isEmpty();
    return reply.arguments() == QVariantList{false};
}

QString describeReply(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
    QStringList arguments;
    for (const QVariant& argument : reply.arguments())
        arguments << argument.toString();
    return QStringLiteral("reply (%1)").arg(arguments.join(QStringLiteral(", ")));
}

// What a client sends to set a control's Value to `value`: the CurrentValue
// property, through the Set of org.freedesktop.DBus.Properties.
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
QVariantList currentValueSet(double value)
{
    return {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"),
            QVariant::fromValue(QDBusVariant(value))};
}

// The tree's rows as assistive technology sees them, top to bottom.
QList<QAccessibleInterface*> treeItems(QAccessibleInterface* tree)
{
    QList<QAccessibleInterface*> items;
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* child = tree->child(i);
        if (child && child->role() == QAccessible::TreeItem)
            items.append(child);
    }
    return items;
}

// Opens every branch, as clicking every plus sign would.
void expandBranches(TfmInstall5* page)
{
    for (int i = 0; i < page->nodeCount(); ++i) {
        if (page->treeNode(i)->childCount() > 0)
            page->treeNode(i)->setExpanded(true);
    }
}

bool isControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QProgressBar*>(widget);
}

// A control of the page itself, not a part of one (a list's header or scroll bar).
bool isPageControl(const QWidget* widget, const QWidget* page)
{
    if (!isControl(widget))
        return false;
    for (const QWidget* above = widget->parentWidget(); above && above != page;
         above = above->parentWidget()) {
        if (isControl(above))
            return false;
    }
    return true;
}

} // namespace

class TestAccessibility final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionText_data();
    void captionText();

    void pages_data();
    void pages();
    void everyControlIsNamed();
    void controlNames_data();
    void controlNames();
    void summaryLabelsReadTheirValue();

    void treeNodes();
    void treeNodeFollowsInstallState();
    void installStateMenu();
    void abortQuestionIsAnnouncedAsDialog();

    void startUpSpeaksOnlyOfShownWindows();
    void hiddenPagesAreNotListed();
    void branchesAnnounceOpeningAndClosing();
    void keyboardOpensInstallStateMenu_data();
    void keyboardOpensInstallStateMenu();
    void actionsAreClicks();
    void actionsBehindModalWindowAreRefused_data();
    void actionsBehindModalWindowAreRefused();
    void busCallsBehindModalWindowAreRefused_data();
    void busCallsBehindModalWindowAreRefused();
    void busEditsFollowTheField_data();
    void busEditsFollowTheField();
    void busValueOfDisabledScrollBarIsRefused();
    void volumeCellsReadTheirColumns();
    void listWithoutCurrentRowReadsItsFirst();
    void progressIsAnnounced();
    void summaryRowsHaveTheirPaintedLabels();
    void partsOfControlsAreNotTheWindow();
    void descriptionLabelBelongsToTheTree();
    void menuIsPartOfItsWindow();
    void messageWindowsReadTheirTextOnce_data();
    void messageWindowsReadTheirTextOnce();
    void textsHaveNoLineBreaks();

private:
    std::unique_ptr<PageRegistry> registry;
};

void TestAccessibility::init()
{
    registry = std::make_unique<PageRegistry>();
    stopTimers(*registry);
}

void TestAccessibility::cleanup()
{
    registry.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

void TestAccessibility::captionText_data()
{
    // clang-format off
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("accelerator");

    QTest::newRow("accelerator first") << "&Справка" << "Справка" << 0;
    QTest::newRow("accelerator inside") << "Д&а" << "Да" << 1;
    QTest::newRow("no accelerator") << "Отмена" << "Отмена" << -1;
    QTest::newRow("doubled ampersand") << "Иванов && сын" << "Иванов & сын" << -1;
    QTest::newRow("ampersand last") << "Итог&" << "Итог" << -1;
    QTest::newRow("accelerator after a doubled ampersand") << "&&&a" << "&a" << 1;
    QTest::newRow("the first of two marks") << "a&b&c" << "abc" << 1;
    // clang-format on
}

void TestAccessibility::captionText()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(int, accelerator);
    const Caption read = readCaption(caption);
    QCOMPARE(read.text, text);
    QCOMPARE(read.accelerator, accelerator);
    // The toolkit's own reading gives the key that presses the control.
    const QString key = accelerator < 0 ? QString() : QStringLiteral("Alt+") + text.at(accelerator).toUpper();
    QCOMPARE(QKeySequence::mnemonic(caption).toString(), key);
}

void TestAccessibility::pages_data()
{
    // clang-format off
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("description");

    QTest::newRow("fmPrepear1") << QString() << QString();
    QTest::newRow("fmOnExit") << QString() << "Вы действительно хотите прервать установку Brevix?";
    QTest::newRow("fmExit") << QString() << "Установка Brevix отменена. Чтобы завершить установку позднее, программу " "установки надо будет запустить еще раз.";
    QTest::newRow("fmInstall1") << QString() << "Мастер поможет установить Профессиональный выпуск Telvaro Brevix 2000. " "Профессиональный выпуск Telvaro Brevix 2000: подготовка к установке";
    QTest::newRow("fmInstall2") << "Сведения о покупателе" << "Укажите сведения о себе:";
    QTest::newRow("fmInstall3") << "Лицензия и поддержка" << "Telvaro Brevix 2000: лицензия и поддержка";
    QTest::newRow("fmInstall4") << "Все готово к установке, Размещение" << QString();
    QTest::newRow("fmInstall5") << "Все готово к установке, Выбор компонентов" << "Размер: выбрано 241 Мбайт, свободно на диске 1235 Мбайт.";
    QTest::newRow("fmInstall") << QString() << "Идет настройка конфигурации Telvaro Brevix 2000. Проверка сценария установки...";
    QTest::newRow("fmReboot") << QString() << "Прежде чем продолжить установку программы Профессиональный выпуск Telvaro Brevix 2000, " "необходимо перезагрузить систему.  Нажмите кнопку \"Да\", чтобы сделать это сейчас, или " "\"Нет\", чтобы сделать это вручную позже.";
    QTest::newRow("fmEnd") << QString() << "Профессиональный выпуск Telvaro Brevix 2000: работа программы установки успешно завершена.";
    QTest::newRow("fmFreeSpace") << QString() << "На выделенных томах недостаточно места для установки всех выбранных компонентов.";
    // clang-format on
}

void TestAccessibility::pages()
{
    QFETCH(QString, step);
    QFETCH(QString, description);

    Page* page = registry->page(QString::fromLatin1(QTest::currentDataTag()));
    BREVIX_CHECKED(showPage(page));
    QAccessibleInterface* window = accessible(page);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Dialog);
    // A wizard page's name says the step the setup is at, after the caption.
    QCOMPARE(window->text(QAccessible::Name),
             step.isEmpty() ? page->caption() : page->caption() + QStringLiteral(". Шаг установки: ") + step);
    QCOMPARE(window->text(QAccessible::Description), description);
    // The page picture is a picture, not a control.
    for (QObject* child : page->client()->children()) {
        if (child->inherits("TImage"))
            QCOMPARE(accessible(child)->role(), QAccessible::Graphic);
    }
}

void TestAccessibility::everyControlIsNamed()
{
    int controls = 0;
    for (TPage* page : registry->pages()) {
        BREVIX_CHECKED(showPage(page));
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (!isPageControl(widget, page) || !widget->isVisibleTo(page))
                continue;
            ++controls;
            const QString name = accessible(widget)->text(QAccessible::Name);
            const QString where = page->objectName() + QLatin1Char('.') + widget->objectName();
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where + QStringLiteral(" has no name")));
            // A caption box shows a glyph; it is named after what it does.
            if (qobject_cast<TCaptionButton*>(widget))
                QVERIFY2(QStringList({"Закрыть", "Свернуть", "Развернуть"}).contains(name),
                         qPrintable(where));
            else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                QCOMPARE(name, QString(button->text()).remove(QLatin1Char('&')));
                // The key a screen reader names is the one that presses it.
                QCOMPARE(accessible(widget)->text(QAccessible::Accelerator), button->shortcut().toString());
            }
        }
        page->Hide();
    }
    // The twelve windows hold this many buttons, fields, lists and bars.
    QVERIFY(controls >= 40);
}

void TestAccessibility::controlNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    using A = QAccessible;
    QTest::newRow("user name") << "fmInstall2" << "edName" << A::EditableText << "Имя пользователя";
    QTest::newRow("initials") << "fmInstall2" << "edIO" << A::EditableText << "Инициалы";
    QTest::newRow("organisation") << "fmInstall2" << "edOrg" << A::EditableText << "Организация";
    QTest::newRow("next") << "fmInstall2" << "btnNext" << A::Button << "Далее >>";
    QTest::newRow("licence text") << "fmInstall3" << "Memo1" << A::EditableText << "Лицензионное соглашение";
    QTest::newRow("accept") << "fmInstall3" << "RadioButton1" << A::RadioButton << "Я принимаю условия лицензионного соглашения";
    QTest::newRow("decline") << "fmInstall3" << "RadioButton2" << A::RadioButton << "Я не принимаю условий лицензионного соглашения (выход)";
    QTest::newRow("folder") << "fmInstall4" << "edPath" << A::EditableText << "Установить Brevix 2000 в папку";
    QTest::newRow("browse") << "fmInstall4" << "Button1" << A::Button << "Обзор...";
    QTest::newRow("volumes") << "fmInstall4" << "ListView1" << A::Tree << "Свободно на локальных жестких дисках";
    QTest::newRow("volumes of the dialog") << "fmFreeSpace" << "ListView1" << A::Tree << "Тома";
    QTest::newRow("components") << "fmInstall5" << "TreeView1" << A::Tree << "Выбор компонентов";
    QTest::newRow("install") << "fmInstall5" << "btnNext" << A::Button << "Установить";
    QTest::newRow("progress") << "fmInstall" << "ProgressBar1" << A::ProgressBar << "Идет настройка конфигурации Telvaro Brevix 2000";
    QTest::newRow("preparing") << "fmPrepear1" << "Label1" << A::StaticText << "Идет подготовка к установке...";
    QTest::newRow("yes") << "fmOnExit" << "Button2" << A::Button << "Да";
    QTest::newRow("restart no") << "fmReboot" << "Button2" << A::Button << "Нет";
    // clang-format on
}

void TestAccessibility::controlNames()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    Page* page = registry->page(form);

    BREVIX_CHECKED(showPage(page));
    auto* widget = page->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = accessible(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Controls sit in the window's client area, as in a classic window.
    QCOMPARE(iface->parent()->object(), page->client());
    QCOMPARE(iface->parent()->parent()->object(), page);
}

void TestAccessibility::summaryLabelsReadTheirValue()
{
    TfmInstall2* customer = registry->fmInstall2();
    BREVIX_CHECKED(showPage(customer));
    customer->edName->setText(QStringLiteral("Петров && Сын"));
    customer->edOrg->setText(QStringLiteral("Вектор"));
    QTest::mouseClick(customer->btnNext, Qt::LeftButton);
    Page* licence = registry->page(QStringLiteral("fmInstall3"));
    QVERIFY(licence->isVisible());

    const struct {
        const char* label;
        QString value;
        QString meaning;
    } rows[] = {{"lbName", QStringLiteral("Петров & Сын"), QStringLiteral("Имя")},
                {"lbIO", QString(), QStringLiteral("Инициалы")},
                {"lbOrg", QStringLiteral("Вектор"), QStringLiteral("Организация")}};
    for (const auto& row : rows) {
        QAccessibleInterface* label = accessible(licence->findChild<QWidget*>(QLatin1String(row.label)));
        QVERIFY(label);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), row.value);
        QCOMPARE(label->text(QAccessible::Description), row.meaning);
    }
}

void TestAccessibility::treeNodes()
{
    TfmInstall5* page = registry->fmInstall5();
    BREVIX_CHECKED(showPage(page));
    TTreeView* tree = page->TreeView1;
    QAccessibleInterface* treeInterface = accessible(tree);
    QCOMPARE(treeInterface->role(), QAccessible::Tree);

    // At first only the collapsed root shows.
    QList<QAccessibleInterface*> items = treeItems(treeInterface);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0]->text(QAccessible::Name), page->treeNode(0)->text(0));
    QVERIFY(items[0]->state().expandable);
    QVERIFY(!items[0]->state().expanded);
    QCOMPARE(items[0]->text(QAccessible::Description), nodeDescription(0, 0));

    // Opened by the keyboard as a user would: select the root, then "+".
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Home);
    QTest::keyClick(tree, Qt::Key_Plus);
    items = treeItems(treeInterface);
    QCOMPARE(items.size(), 8);
    QVERIFY(items[0]->state().expanded);
    QVERIFY(!items[1]->state().expanded);

    // Wide open, the rows are the nodes in their stored order.
    expandBranches(page);
    items = treeItems(treeInterface);
    QCOMPARE(items.size(), ComponentCount);
    for (int i = 0; i < items.size(); ++i) {
        const int image = expectedImage(i);
        const QTreeWidgetItem* node = page->treeNode(i);
        const QString where = QStringLiteral("node %1").arg(i);
        QVERIFY2(items[i]->text(QAccessible::Name) == node->text(0), qPrintable(where));
        QVERIFY2(items[i]->text(QAccessible::Description) == nodeDescription(i, image), qPrintable(where));
        QVERIFY2(items[i]->state().expanded == (node->childCount() > 0), qPrintable(where));
        QVERIFY2(items[i]->state().expandable == (node->childCount() > 0), qPrintable(where));
    }
}

void TestAccessibility::treeNodeFollowsInstallState()
{
    TfmInstall5* page = registry->fmInstall5();
    BREVIX_CHECKED(showPage(page));
    TTreeView* tree = page->TreeView1;
    expandBranches(page);
    QAccessibleInterface* treeInterface = accessible(tree);

    // Node 2 is the first leaf; it starts as "run from the computer" (image 3).
    tree->setCurrentItem(page->treeNode(2));
    page->N9Click();
    QCOMPARE(treeItems(treeInterface).at(2)->text(QAccessible::Description), nodeDescription(2, 2));
    page->N7Click();
    QCOMPARE(treeItems(treeInterface).at(2)->text(QAccessible::Description), nodeDescription(2, 1));

    // Everything from the compact disc, from the root down.
    tree->setCurrentItem(page->treeNode(0));
    page->N5Click();
    const QList<QAccessibleInterface*> items = treeItems(treeInterface);
    for (int i = 0; i < items.size(); ++i) {
        const QString expected = nodeDescription(i, 4);
        QVERIFY2(items[i]->text(QAccessible::Description) == expected, qPrintable(QString::number(i)));
    }
}

void TestAccessibility::installStateMenu()
{
    TfmInstall5* page = registry->fmInstall5();
    BREVIX_CHECKED(showPage(page));
    expandBranches(page);
    page->TreeView1->setCurrentItem(page->treeNode(2));
    TRxPopupMenu* menu = page->RxPopupMenu1;
    menu->popup(page->x() + 300, page->y() + 100);
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    QAccessibleInterface* iface = accessible(menu);
    QCOMPARE(iface->role(), QAccessible::PopupMenu);
    const QStringList names = {QStringLiteral("Запускать с моего компьютера"),
                               QStringLiteral("Запускать всё с моего компьютера"),
                               QString(),
                               QStringLiteral("Запускать с компакт-диска"),
                               QStringLiteral("Запускать всё с компакт-диска"),
                               QString(),
                               QStringLiteral("Устанавливать при первом вызове"),
                               QString(),
                               QStringLiteral("Компонент недоступен")};
    QCOMPARE(iface->childCount(), int(names.size()));
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* item = iface->child(i);
        QCOMPARE(item->role(), names[i].isEmpty() ? QAccessible::Separator : QAccessible::MenuItem);
        QCOMPARE(item->text(QAccessible::Name), names[i]);
        QCOMPARE(item->parent()->object(), menu);
        QCOMPARE(iface->indexOfChild(item), i);
        QVERIFY(menu->rect().contains(menu->mapFromGlobal(item->rect().center())));
    }

    // The keyboard highlight is the item that has the focus.
    QTest::keyClick(menu, Qt::Key_Down);
    QVERIFY(iface->focusChild());
    QCOMPARE(iface->focusChild()->text(QAccessible::Name), names[0]);
    QVERIFY(iface->focusChild()->state().focused);

    // Choosing an item through its action works as clicking it.
    QAccessibleInterface* unavailable = iface->child(8);
    QVERIFY(unavailable->actionInterface());
    unavailable->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!menu->isVisible());
    QCOMPARE(treeItems(accessible(page->TreeView1)).at(2)->text(QAccessible::Description),
             nodeDescription(2, 2));
}

void TestAccessibility::abortQuestionIsAnnouncedAsDialog()
{
    Page* page = registry->page(QStringLiteral("fmInstall2"));
    BREVIX_CHECKED(showPage(page));
    TfmOnExit* question = registry->fmOnExit();

    // What assistive technology finds while the question waits for an answer:
    // the application's active window and the window that has the focus.
    QObject* activeWindow = nullptr;
    QObject* focusWindow = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QAccessible::State state;
    QString name;
    QString description;
    const ModalAnswer answering = answerModal(question, [&] {
        // The question is modal as soon as it shows; the platform makes it
        // the active window a little later, and a loaded machine shows the gap.
        // Not reaching that is seen below, as the wrong active window.
        [[maybe_unused]] const bool activated =
            QTest::qWaitFor([question] { return QApplication::activeWindow() == question; });
        QAccessibleInterface* application = accessible(qApp);
        for (int i = 0; i < application->childCount(); ++i) {
            QAccessibleInterface* window = application->child(i);
            if (window->state().active)
                activeWindow = window->object();
        }
        QAccessibleInterface* focus = application->focusChild();
        while (focus && !(focus->object() && focus->object()->isWidgetType() &&
                          static_cast<QWidget*>(focus->object())->isWindow()))
            focus = focus->parent();
        focusWindow = focus ? focus->object() : nullptr;

        QAccessibleInterface* iface = accessible(question);
        role = iface->role();
        state = iface->state();
        name = iface->text(QAccessible::Name);
        description = iface->text(QAccessible::Description);
        QTest::mouseClick(question->Button1, Qt::LeftButton);
    });
    QVERIFY(ConfirmAbort(page));

    QCOMPARE(activeWindow, question);
    QCOMPARE(focusWindow, question);
    QCOMPARE(role, QAccessible::Dialog);
    QVERIFY(state.modal);
    QCOMPARE(name, QStringLiteral("Прерывание установки Telvaro Brevix 2000"));
    QCOMPARE(description, QStringLiteral("Вы действительно хотите прервать установку Brevix?"));
}

void TestAccessibility::startUpSpeaksOnlyOfShownWindows()
{
    REQUIRE_LISTENER();
    // The start-up of the program itself: the main window first, the other
    // pages made after its first frame, and a screen reader listening.
    registry.reset();
    heard.clear();
    registry = std::make_unique<PageRegistry>(PageRegistry::Creation::MainWindowFirst);
    Page* main = registry->fmPrepear1();
    main->Show();
    QVERIFY(QTest::qWaitFor([this] { return registry->isComplete(); }));
    stopTimers(*registry);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::qWait(50);

    QVERIFY(!heard.isEmpty());
    for (const HeardEvent& e : std::as_const(heard)) {
        QVERIFY2(!e.window || e.windowShown, qPrintable(describeEvent(e)));
        if (e.type == QAccessible::Focus)
            QVERIFY2(e.window == main, qPrintable(describeEvent(e)));
    }
}

void TestAccessibility::hiddenPagesAreNotListed()
{
    Page* shown = registry->page(QStringLiteral("fmInstall2"));
    BREVIX_CHECKED(showPage(shown));
    QAccessibleInterface* application = accessible(qApp);
    QList<QObject*> windows;
    for (int i = 0; i < application->childCount(); ++i) {
        windows.append(application->child(i)->object());
        QCOMPARE(application->indexOfChild(application->child(i)), i);
    }
    QCOMPARE(windows, QList<QObject*>{shown});
    for (TPage* page : registry->pages()) {
        QCOMPARE(accessible(page)->state().invisible, page != shown);
    }
}

void TestAccessibility::branchesAnnounceOpeningAndClosing()
{
    REQUIRE_LISTENER();
    TfmInstall5* page = registry->fmInstall5();
    BREVIX_CHECKED(showPage(page));
    TTreeView* tree = page->TreeView1;
    const QString root = page->treeNode(0)->text(0);
    // What goes out on the accessibility bus itself: the bridge of Qt 6.4
    // drops expanded and collapsed changes, and the program sends them there.
    BusListener bus;
    QVERIFY2(bus.isListening(), "no accessibility bus to listen to");
    // The tree takes the focus on its current row, which is what is read.
    heard.clear();
    tree->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!heardOf(QAccessible::Focus).isEmpty());
    QCOMPARE(heardOf(QAccessible::Focus).last().name, root);
    QCOMPARE(heardOf(QAccessible::Focus).last().description, nodeDescription(0, 0));
    QTest::keyClick(tree, Qt::Key_Home);

    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus}) {
        const bool expanded = key == Qt::Key_Plus;
        heard.clear();
        bus.clear();
        QTest::keyClick(tree, key);
        QCOMPARE(page->treeNode(0)->isExpanded(), expanded);
        const QList<HeardEvent> states = heardOf(QAccessible::StateChanged);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states[0].name, root);
        QVERIFY(states[0].changed.expanded);
        QVERIFY(states[0].changed.collapsed);
        // The node is read again as the focused row; the branch state is
        // the reader's to say, and the description does not say it twice.
        QVERIFY(!heardOf(QAccessible::Focus).isEmpty());
        QCOMPARE(heardOf(QAccessible::Focus).last().name, root);
        QCOMPARE(heardOf(QAccessible::Focus).last().description, nodeDescription(0, 0));
        QVERIFY(heardOf(QAccessible::DescriptionChanged).isEmpty());
        // On the bus: one change of the expanded state, of the row just
        // reported as focused, which is the one the reader now holds.
        const QString path =
            QStringLiteral("/org/a11y/atspi/accessible/%1").arg(heardOf(QAccessible::Focus).last().id);
        QTRY_COMPARE(bus.expandedChanges().size(), 1);
        QCOMPARE(bus.expandedChanges()[0], (std::pair<QString, int>(path, expanded ? 1 : 0)));
    }
}

void TestAccessibility::keyboardOpensInstallStateMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("context-menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

void TestAccessibility::keyboardOpensInstallStateMenu()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    TfmInstall5* page = registry->fmInstall5();

    BREVIX_CHECKED(showPage(page));
    TTreeView* tree = page->TreeView1;
    TRxPopupMenu* menu = page->RxPopupMenu1;
    tree->setFocus();
    // Node 2, the first leaf, by the keyboard: open the root and the first group.
    for (Qt::Key step : {Qt::Key_Home, Qt::Key_Plus, Qt::Key_Down, Qt::Key_Plus, Qt::Key_Down})
        QTest::keyClick(tree, step);
    QCOMPARE(page->CurrentNodeIndex, 2);
    QCOMPARE(page->componentImage(2), 3);

    heard.clear();
    QTest::keyClick(tree, Qt::Key(key), modifiers);
    QVERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Where a click on the middle of the node's icon opens it.
    const QRect row = tree->visualItemRect(page->treeNode(2));
    const QPoint icon(row.left() + TfmInstall5::IconColumnWidth / 2, row.center().y());
    QCOMPARE(menu->pos(), page->frameGeometry().topLeft() + tree->pos() + icon + QPoint(5, 23));
    // Nothing is highlighted yet: the menu is read by its name.
    QCOMPARE(menu->highlighted(), -1);
    if (listening()) {
        QTRY_COMPARE(heardOf(QAccessible::Focus).size(), 1);
        const QList<HeardEvent> opened = heardOf(QAccessible::PopupMenuStart);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].name, QStringLiteral("Состояние установки"));
        QCOMPARE(heardOf(QAccessible::Focus).at(0).name, QStringLiteral("Состояние установки"));
    }
    // The open menu is focused and has its place among the parts of its window.
    QAccessibleInterface* menuInterface = accessible(menu);
    QVERIFY(menuInterface->state().focused);
    QCOMPARE(menuInterface->parent(), accessible(page));
    QVERIFY(menuInterface->parent()->indexOfChild(menuInterface) >= 0);

    // Each move of the highlight is heard; the last item is "not available".
    const QStringList readOut = {
        QStringLiteral("Запускать с моего компьютера"),    QStringLiteral("Запускать всё с моего компьютера"),
        QStringLiteral("Запускать с компакт-диска"),       QStringLiteral("Запускать всё с компакт-диска"),
        QStringLiteral("Устанавливать при первом вызове"), QStringLiteral("Компонент недоступен")};
    for (const QString& name : readOut) {
        const qsizetype before = heardOf(QAccessible::Focus).size();
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(accessible(menu)->focusChild()->text(QAccessible::Name), name);
        if (listening()) {
            QTRY_COMPARE(heardOf(QAccessible::Focus).size(), before + 1);
            QCOMPARE(heardOf(QAccessible::Focus).last().name, name);
        }
    }

    heard.clear();
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    QCOMPARE(page->componentImage(2), 2);
    if (!listening())
        return;
    QCOMPARE(heardOf(QAccessible::PopupMenuEnd).size(), 1);
    // The choice is heard as the node's new description.
    const QList<HeardEvent> changes = heardOf(QAccessible::DescriptionChanged);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0].name, page->treeNode(2)->text(0));
    QCOMPARE(changes[0].description, nodeDescription(2, 2));
    // The focus is back on the node, which reads its new state.
    QTRY_VERIFY(!heardOf(QAccessible::Focus).isEmpty());
    QCOMPARE(heardOf(QAccessible::Focus).last().name, page->treeNode(2)->text(0));
    QCOMPARE(heardOf(QAccessible::Focus).last().description, nodeDescription(2, 2));
}

void TestAccessibility::actionsAreClicks()
{
    // Toggling the accept choice is choosing it: Next comes on.
    TfmInstall3* licence = registry->fmInstall3();
    BREVIX_CHECKED(showPage(licence));
    QVERIFY(!licence->btnNext->isEnabled());
    QAccessibleActionInterface* accept = accessible(licence->RadioButton1)->actionInterface();
    QVERIFY(accept);
    QVERIFY(accept->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    accept->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(licence->RadioButton1->isChecked());
    QVERIFY(licence->btnNext->isEnabled());
    QVERIFY(accessible(licence->RadioButton1)->state().checked);

    // Pressing Next is clicking it: the destination page comes up.
    QAccessibleActionInterface* next = accessible(licence->btnNext)->actionInterface();
    QVERIFY(next->actionNames().contains(QAccessibleActionInterface::pressAction()));
    next->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(visibleWindows(), QStringList{QStringLiteral("fmInstall4")});
}

void TestAccessibility::actionsBehindModalWindowAreRefused_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Cancel") << "Отмена";
    QTest::newRow("close box") << "Закрыть";
    QTest::newRow("minimise box") << "Свернуть";
    QTest::newRow("volume row") << "C:";
}

void TestAccessibility::actionsBehindModalWindowAreRefused()
{
    QFETCH(QString, control);
    TfmInstall4* destination = registry->fmInstall4();
    BREVIX_CHECKED(showPage(destination));
    TfmFreeSpace* dialog = registry->fmFreeSpace();
    QAccessibleInterface* target = nullptr;
    if (control == QStringLiteral("Отмена")) {
        target = accessible(destination->btnCancel);
    } else if (control == QStringLiteral("C:")) {
        target = accessible(destination->ListView1)->tableInterface()->cellAt(0, 0);
    } else {
        for (TCaptionButton* box : destination->findChildren<TCaptionButton*>()) {
            if (accessible(box)->text(QAccessible::Name) == control)
                target = accessible(box);
        }
    }
    QVERIFY2(target && target->actionInterface(), qPrintable(control));
    QVERIFY(!target->actionInterface()->actionNames().isEmpty());
    const QString path = destination->edPath->text();

    QStringList windowsAfterActions;
    bool dialogStillModal = false;
    bool rowTaken = false;
    const ModalAnswer answering = answerModal(dialog, [&] {
        for (const QString& action : target->actionInterface()->actionNames())
            target->actionInterface()->doAction(action);
        QTest::qWait(50);
        windowsAfterActions = visibleWindows();
        dialogStillModal = QApplication::activeModalWidget() == dialog;
        rowTaken = destination->ListView1->topLevelItem(0)->isSelected();
        // The dialog's own button is in front and works.
        accessible(dialog->Button1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    // "D:" is the focused volume: Next shows the disk-space dialog.
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(dialogStillModal);
    QCOMPARE(windowsAfterActions, (QStringList{QStringLiteral("fmFreeSpace"), QStringLiteral("fmInstall4")}));
    QVERIFY(!rowTaken);
    QCOMPARE(destination->edPath->text(), path);
    QVERIFY(!destination->isMinimized());
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("fmInstall4")});
    // Once the dialog is gone the row takes the action again.
    if (control == QStringLiteral("C:")) {
        target = accessible(destination->ListView1)->tableInterface()->cellAt(0, 0);
        target->actionInterface()->doAction(target->actionInterface()->actionNames().first());
        QVERIFY(destination->ListView1->topLevelItem(0)->isSelected());
    }
}

void TestAccessibility::busCallsBehindModalWindowAreRefused_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<ModalWindow>("modal");
    QTest::addColumn<BusCall>("call");
    const ModalWindow DiskSpace = ModalWindow::DiskSpace;
    const ModalWindow Question = ModalWindow::AbortQuestion;
    QTest::newRow("Back, disk-space dialog") << "fmInstall4" << DiskSpace << BusCall::PressBack;
    QTest::newRow("system menu Minimise, disk-space dialog")
        << "fmInstall4" << DiskSpace << BusCall::MinimiseByMenu;
    QTest::newRow("accept choice, abort question") << "fmInstall3" << Question << BusCall::ToggleAccept;
    QTest::newRow("destination insert, disk-space dialog")
        << "fmInstall4" << DiskSpace << BusCall::InsertText;
    QTest::newRow("destination set, disk-space dialog")
        << "fmInstall4" << DiskSpace << BusCall::SetTextContents;
    QTest::newRow("destination delete, disk-space dialog")
        << "fmInstall4" << DiskSpace << BusCall::DeleteText;
    QTest::newRow("destination focus, disk-space dialog") << "fmInstall4" << DiskSpace << BusCall::GrabFocus;
    QTest::newRow("customer insert, abort question") << "fmInstall2" << Question << BusCall::InsertText;
    QTest::newRow("customer set, abort question") << "fmInstall2" << Question << BusCall::SetTextContents;
    QTest::newRow("customer focus, abort question") << "fmInstall2" << Question << BusCall::GrabFocus;
    QTest::newRow("destination caret, disk-space dialog") << "fmInstall4" << DiskSpace << BusCall::MoveCaret;
    QTest::newRow("customer caret, abort question") << "fmInstall2" << Question << BusCall::MoveCaret;
    QTest::newRow("licence scroll bar, abort question") << "fmInstall3" << Question << BusCall::ScrollLicence;
    QTest::newRow("volume row, disk-space dialog") << "fmInstall4" << DiskSpace << BusCall::SelectRow;
    QTest::newRow("component row, abort question") << "fmInstall5" << Question << BusCall::SelectRow;
}

void TestAccessibility::busCallsBehindModalWindowAreRefused()
{
    REQUIRE_LISTENER();
    QFETCH(QString, page);
    QFETCH(ModalWindow, modal);
    QFETCH(BusCall, call);
    BusClient client;
    QVERIFY(client.isConnected());
    Page* shown = registry->page(page);
    QVERIFY2(shown, qPrintable(page));
    BREVIX_CHECKED(showPage(shown));

    // The control the call is made on, the call, and what it would change.
    QAccessibleInterface* target = nullptr;
    QString interface;
    QString member;
    QVariantList arguments;
    std::function<QString()> state;
    TEdit* field = nullptr;
    if (page == QLatin1String("fmInstall4"))
        field = registry->fmInstall4()->edPath;
    else if (page == QLatin1String("fmInstall2"))
        field = registry->fmInstall2()->edName;
    // A minimised setup comes back for the next test, whatever this one found.
    const auto restore = qScopeGuard([call] {
        if (TApplicationWindow* application = TApplicationWindow::instance();
            application && call == BusCall::MinimiseByMenu)
            application->restore();
    });
    switch (call) {
    case BusCall::PressBack:
        target = accessible(registry->fmInstall4()->btnBack);
        interface = QStringLiteral("org.a11y.atspi.Action");
        member = QStringLiteral("DoAction");
        arguments = {0};
        state = [] { return visibleWindows().join(u' '); };
        break;
    case BusCall::ToggleAccept: {
        QRadioButton* accept = registry->fmInstall3()->RadioButton1;
        target = accessible(accept);
        interface = QStringLiteral("org.a11y.atspi.Action");
        member = QStringLiteral("DoAction");
        arguments = {0};
        state = [accept] {
            return accept->isChecked() ? QStringLiteral("accepted") : QStringLiteral("not accepted");
        };
        break;
    }
    case BusCall::MinimiseByMenu: {
        TPage* window = registry->fmInstall4();
        QAccessibleInterface* menu = accessible(window->frame()->systemMenu());
        QVERIFY(menu);
        for (int i = 0; i < menu->childCount(); ++i) {
            if (menu->child(i)->text(QAccessible::Name) == QStringLiteral("Свернуть"))
                target = menu->child(i);
        }
        interface = QStringLiteral("org.a11y.atspi.Action");
        member = QStringLiteral("DoAction");
        arguments = {0};
        // The setup is minimised as a whole where it has an application window.
        state = [window] {
            const TApplicationWindow* application = TApplicationWindow::instance();
            const bool minimised = application ? application->isMinimized() : window->isMinimized();
            return minimised ? QStringLiteral("minimised") : QStringLiteral("shown");
        };
        break;
    }
    case BusCall::InsertText:
    case BusCall::SetTextContents:
    case BusCall::DeleteText:
        QVERIFY(field);
        field->setText(QStringLiteral("Brevix"));
        target = accessible(field);
        interface = QStringLiteral("org.a11y.atspi.EditableText");
        member = call == BusCall::InsertText        ? QStringLiteral("InsertText")
                 : call == BusCall::SetTextContents ? QStringLiteral("SetTextContents")
                                                    : QStringLiteral("DeleteText");
        arguments = call == BusCall::InsertText        ? QVariantList{0, QStringLiteral("X"), 1}
                    : call == BusCall::SetTextContents ? QVariantList{QStringLiteral("Другое")}
                                                       : QVariantList{0, 2};
        state = [field] { return field->text(); };
        break;
    case BusCall::GrabFocus: {
        QVERIFY(field);
        target = accessible(field);
        interface = QStringLiteral("org.a11y.atspi.Component");
        member = QStringLiteral("GrabFocus");
        // The focus starts elsewhere, where a click on Next leaves it.
        QWidget* next = shown->findChild<QPushButton*>(QStringLiteral("btnNext"));
        QVERIFY(next);
        next->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), next);
        QWidget* window = shown;
        state = [window] { return window->focusWidget() ? window->focusWidget()->objectName() : QString(); };
        break;
    }
    case BusCall::MoveCaret:
        QVERIFY(field);
        field->setText(QStringLiteral("Brevix")); // the caret after the text
        target = accessible(field);
        interface = QStringLiteral("org.a11y.atspi.Text");
        member = QStringLiteral("SetCaretOffset");
        arguments = {0};
        state = [field] { return QString::number(field->cursorPosition()); };
        break;
    case BusCall::ScrollLicence: {
        QScrollBar* bar = registry->fmInstall3()->Memo1->verticalScrollBar();
        QVERIFY(bar->maximum() > 1);
        target = accessible(bar);
        interface = PropertiesInterface;
        member = QStringLiteral("Set");
        arguments = currentValueSet(bar->maximum());
        state = [bar] { return QString::number(bar->value()); };
        break;
    }
    case BusCall::SelectRow: {
        QAbstractItemView* view = page == QLatin1String("fmInstall4")
                                      ? static_cast<QAbstractItemView*>(registry->fmInstall4()->ListView1)
                                      : static_cast<QAbstractItemView*>(registry->fmInstall5()->TreeView1);
        if (page == QLatin1String("fmInstall5"))
            registry->fmInstall5()->treeNode(0)->setExpanded(true);
        target = accessible(view);
        QVERIFY(target->tableInterface() && target->tableInterface()->rowCount() > 1);
        // A row the view has not selected by itself.
        const int row = target->tableInterface()->isRowSelected(0) ? 1 : 0;
        interface = QStringLiteral("org.a11y.atspi.Table");
        member = QStringLiteral("AddRowSelection");
        arguments = {row};
        state = [target, row] {
            return target->tableInterface()->isRowSelected(row) ? QStringLiteral("selected")
                                                                : QStringLiteral("not selected");
        };
        break;
    }
    }
    QVERIFY(target);

    // The call while the modal window waits: refused, and nothing changed.
    TPage* modalWindow = modal == ModalWindow::DiskSpace ? static_cast<TPage*>(registry->fmFreeSpace())
                                                         : static_cast<TPage*>(registry->fmOnExit());
    QString before;
    QDBusMessage behind;
    QString whileModal;
    bool stillModal = false;
    const ModalAnswer answering = answerModal(modalWindow, [&] {
        before = state();
        behind = client.call(target, interface, member, arguments);
        whileModal = state();
        stillModal = QApplication::activeModalWidget() == modalWindow;
        if (modal == ModalWindow::DiskSpace)
            registry->fmFreeSpace()->Button1->click();
        else
            registry->fmOnExit()->Button1->click();
    });
    if (modal == ModalWindow::DiskSpace)
        QTest::mouseClick(registry->fmInstall4()->btnNext, Qt::LeftButton); // "D:" has too little space
    else
        QVERIFY(ConfirmAbort(shown)); // answered No: the setup goes on
    QTRY_VERIFY(!modalWindow->isVisible());
    QVERIFY(stillModal);
    QVERIFY2(replyRefused(behind, call), qPrintable(describeReply(behind)));
    QCOMPARE(whileModal, before);

    // The same call once the window is gone does what it says.
    QCOMPARE(visibleWindows(), QStringList{page});
    const QString unblocked = state();
    const QDBusMessage after = client.call(target, interface, member, arguments);
    QVERIFY2(replyDid(after, call), qPrintable(describeReply(after)));
    QTRY_VERIFY2(state() != unblocked, qPrintable(state()));
}

void TestAccessibility::busEditsFollowTheField_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("licence text, set") << "fmInstall3"
                                       << "Memo1" << false << "SetTextContents" << false;
    QTest::newRow("licence text, insert") << "fmInstall3"
                                          << "Memo1" << false << "InsertText" << false;
    QTest::newRow("licence text, delete") << "fmInstall3"
                                          << "Memo1" << false << "DeleteText" << false;
    QTest::newRow("licence text, cut") << "fmInstall3"
                                       << "Memo1" << false << "CutText" << false;
    QTest::newRow("customer name, set") << "fmInstall2"
                                        << "edName" << false << "SetTextContents" << true;
    QTest::newRow("customer name, insert") << "fmInstall2"
                                           << "edName" << false << "InsertText" << true;
    QTest::newRow("disabled customer name, set") << "fmInstall2"
                                                 << "edName" << true << "SetTextContents" << false;
    QTest::newRow("disabled customer name, insert") << "fmInstall2"
                                                    << "edName" << true << "InsertText" << false;
}

void TestAccessibility::busEditsFollowTheField()
{
    // What the keys cannot change in a field that is read-only or disabled,
    // assistive technology cannot change either; no modal window is up.
    REQUIRE_LISTENER();
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(bool, disabled);
    QFETCH(QString, member);
    QFETCH(bool, accepted);
    BusClient client;
    QVERIFY(client.isConnected());
    Page* shown = registry->page(page);
    QVERIFY2(shown, qPrintable(page));
    BREVIX_CHECKED(showPage(shown));
    auto* field = shown->findChild<QWidget*>(control);
    QVERIFY2(field, qPrintable(control));
    if (disabled)
        field->setEnabled(false);
    QAccessibleInterface* target = accessible(field);
    QVERIFY(target->textInterface());
    const auto text = [target] {
        return target->textInterface()->text(0, target->textInterface()->characterCount());
    };
    if (text().size() < 2)
        target->editableTextInterface()->insertText(0, QStringLiteral("Brevix"));
    const QString before = text();
    QVERIFY(before.size() >= 2);
    QVariantList arguments;
    if (member == QLatin1String("SetTextContents"))
        arguments = {QStringLiteral("Другое")};
    else if (member == QLatin1String("InsertText"))
        arguments = {0, QStringLiteral("X"), 1};
    else
        arguments = {0, 2};
    const QDBusMessage reply =
        client.call(target, QStringLiteral("org.a11y.atspi.EditableText"), member, arguments);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(reply.arguments(), QVariantList{accepted});
    if (accepted)
        QVERIFY(text() != before);
    else
        QCOMPARE(text(), before);
}

void TestAccessibility::busValueOfDisabledScrollBarIsRefused()
{
    // A disabled scroll bar does not move for the mouse, nor for a value set
    // over the bus; enabled again, it moves.
    REQUIRE_LISTENER();
    BusClient client;
    QVERIFY(client.isConnected());
    TfmInstall3* licence = registry->fmInstall3();
    BREVIX_CHECKED(showPage(licence));
    QScrollBar* bar = licence->Memo1->verticalScrollBar();
    QVERIFY(bar->maximum() > 1);
    const QVariantList arguments = currentValueSet(bar->maximum());
    const int top = bar->value();
    licence->Memo1->setEnabled(false);
    QVERIFY(!bar->isEnabled());
    const QDBusMessage refused =
        client.call(accessible(bar), PropertiesInterface, QStringLiteral("Set"), arguments);
    QVERIFY2(refused.type() == QDBusMessage::ReplyMessage, qPrintable(describeReply(refused)));
    QCOMPARE(bar->value(), top);
    licence->Memo1->setEnabled(true);
    const QDBusMessage taken =
        client.call(accessible(bar), PropertiesInterface, QStringLiteral("Set"), arguments);
    QVERIFY2(taken.type() == QDBusMessage::ReplyMessage, qPrintable(describeReply(taken)));
    QCOMPARE(bar->value(), bar->maximum());
}

void TestAccessibility::volumeCellsReadTheirColumns()
{
    // Each cell of a row says which column it is in: free space and space
    // needed are both numbers.
    TfmInstall4* destination = registry->fmInstall4();
    BREVIX_CHECKED(showPage(destination));
    QAccessibleTableInterface* table = accessible(destination->ListView1)->tableInterface();
    QVERIFY(table);
    const QStringList rows[] = {
        {"Том: C:", "Емкость: 12 Гбайт", "Доступно: 1234 Мбайт", "Нужно: 241 Мбайт", "Разница: 993 Мбайт"},
        {"Том: D:", "Емкость: 512 Мбайт", "Доступно: 0 Мбайт", "Нужно: 241 Мбайт", "Разница: -241 Мбайт"}};
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 5);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column)
            QCOMPARE(table->cellAt(row, column)->text(QAccessible::Name), rows[row][column]);
    }
    // The caption as edited in place reads as it now is.
    destination->ListView1->topLevelItem(0)->setText(0, QStringLiteral("E:"));
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Том: E:"));
    destination->ListView1->topLevelItem(0)->setText(0, QStringLiteral("C:"));
}

void TestAccessibility::listWithoutCurrentRowReadsItsFirst()
{
    REQUIRE_LISTENER();
    // The disk-space dialog's list has no focused row; taking the focus, it
    // reads the row the arrow keys start from, not just its own name.
    TfmInstall4* destination = registry->fmInstall4();
    BREVIX_CHECKED(showPage(destination));
    TfmFreeSpace* dialog = registry->fmFreeSpace();
    QList<HeardEvent> focused;
    const ModalAnswer answering = answerModal(dialog, [&] {
        QTRY_VERIFY(QApplication::focusWidget() == static_cast<QWidget*>(dialog->ListView1));
        QTRY_VERIFY(!heardOf(QAccessible::Focus).isEmpty());
        focused = heardOf(QAccessible::Focus);
        dialog->Button1->click();
    });
    heard.clear();
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(!focused.isEmpty());
    QCOMPARE(focused.last().name, QStringLiteral("Том: C:"));
    QCOMPARE(focused.last().window, dialog);
    QCOMPARE(dialog->ListView1->focusedItem(), nullptr);
}

void TestAccessibility::progressIsAnnounced()
{
    REQUIRE_LISTENER();
    // A screen reader speaks a progress bar's value every ten seconds at
    // most, so that the second pass sounded like progress going back: the
    // quarters of each pass and the new status line are announced, each once.
    TfmInstall* progress = registry->fmInstall();
    BREVIX_CHECKED(showPage(progress));
    QStringList announced;
    heard.clear();
    // Its timer stopped, the window runs tick by tick to its end.
    for (int tick = 0; tick < 200 && progress->isVisible(); ++tick)
        progress->Timer1Timer();
    QVERIFY(!progress->isVisible());
    for (const HeardEvent& e : heardOf(QAccessible::ObjectShow)) {
        if (e.window == progress && e.role == QAccessible::Notification)
            announced << e.name;
    }
    QCOMPARE(announced, (QStringList{"25 %", "50 %", "75 %", "Установка Telvaro Brevix 2000...", "25 %",
                                     "50 %", "75 %"}));
    QCOMPARE(
        accessible(progress)->text(QAccessible::Description),
        QStringLiteral("Идет настройка конфигурации Telvaro Brevix 2000. Установка Telvaro Brevix 2000..."));
}

void TestAccessibility::summaryRowsHaveTheirPaintedLabels()
{
    // The row labels are painted in the picture: they are parts of it, each
    // the label of the live label that shows its value.
    TfmInstall3* licence = registry->fmInstall3();
    BREVIX_CHECKED(showPage(licence));
    QAccessibleInterface* picture = accessible(licence->Image1);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    const std::pair<QString, TLabel*> rows[] = {{QStringLiteral("Имя"), licence->lbName},
                                                {QStringLiteral("Инициалы"), licence->lbIO},
                                                {QStringLiteral("Организация"), licence->lbOrg}};
    QCOMPARE(picture->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* painted = picture->child(i);
        QCOMPARE(painted->role(), QAccessible::StaticText);
        QCOMPARE(painted->text(QAccessible::Name), rows[i].first);
        QCOMPARE(painted->parent(), picture);
        QCOMPARE(picture->indexOfChild(painted), i);
        // On the value's line, to its left.
        const QRect value = accessible(rows[i].second)->rect();
        QVERIFY(painted->rect().right() < value.left());
        QVERIFY(painted->rect().top() <= value.center().y() &&
                value.center().y() <= painted->rect().bottom() + 4);
        const auto labelled = painted->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled[0].first->object(), rows[i].second);
        const auto label = accessible(rows[i].second)->relations(QAccessible::Label);
        QCOMPARE(label.size(), 1);
        QCOMPARE(label[0].first, painted);
    }
}

void TestAccessibility::partsOfControlsAreNotTheWindow()
{
    // The licence text's scroll bars are no page: they carry no page text.
    Page* licence = registry->page(QStringLiteral("fmInstall3"));
    BREVIX_CHECKED(showPage(licence));
    const QString description = accessible(licence)->text(QAccessible::Description);
    QVERIFY(!description.isEmpty());
    int parts = 0;
    for (QWidget* widget : licence->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty())
            continue;
        ++parts;
        QVERIFY2(accessible(widget)->text(QAccessible::Description) != description,
                 widget->metaObject()->className());
    }
    QVERIFY(parts > 0);
}

void TestAccessibility::descriptionLabelBelongsToTheTree()
{
    // The description under the tree follows the tree's selection: it is
    // read with the node, and a screen reader does not read it out as a
    // text of the window in place of the page's description.
    TfmInstall5* page = registry->fmInstall5();
    BREVIX_CHECKED(showPage(page));
    const auto relations = accessible(page->Label1)->relations(QAccessible::Controller);
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations[0].first->object(), page->TreeView1);
}

void TestAccessibility::menuIsPartOfItsWindow()
{
    // Coming back from the menu to the tree is no new window for a reader.
    TfmInstall5* page = registry->fmInstall5();
    BREVIX_CHECKED(showPage(page));
    TRxPopupMenu* menu = page->RxPopupMenu1;
    menu->popup(page->x() + 300, page->y() + 100);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAccessibleInterface* window = accessible(page);
    QAccessibleInterface* popup = accessible(menu);
    QCOMPARE(popup->parent(), window);
    const int index = window->indexOfChild(popup);
    QVERIFY(index >= 0);
    QCOMPARE(window->child(index), popup);
    QAccessibleInterface* application = accessible(qApp);
    for (int i = 0; i < application->childCount(); ++i)
        QVERIFY(application->child(i) != popup);
    menu->close();
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(window->indexOfChild(popup), -1);
}

void TestAccessibility::messageWindowsReadTheirTextOnce_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");

    QTest::newRow("abort message") << "fmExit" << "OK";
    QTest::newRow("restart question") << "fmReboot" << "Да";
    QTest::newRow("finish window") << "fmEnd" << "OK";
    // clang-format on
}

void TestAccessibility::messageWindowsReadTheirTextOnce()
{
    QFETCH(QString, form);
    QFETCH(QString, button);

    heard.clear();
    Page* page = registry->page(form);
    BREVIX_CHECKED(showPage(page));
    QVERIFY(QTest::qWaitForWindowActive(page));
    // The focus lands on the window's button, which is read out.
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == page);
    QCOMPARE(accessible(QApplication::focusWidget())->text(QAccessible::Name), button);
    if (listening()) {
        QTRY_VERIFY(!heardOf(QAccessible::Focus).isEmpty());
        const HeardEvent focus = heardOf(QAccessible::Focus).last();
        QCOMPARE(focus.window, page);
        QCOMPARE(focus.name, button);
    }

    // The message is the window's description and nowhere else.
    const QString message = accessible(page)->text(QAccessible::Description);
    QVERIFY(!message.isEmpty());
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        QAccessibleInterface* iface = accessible(widget);
        const QString where = widget->objectName();
        QVERIFY2(!iface->text(QAccessible::Name).contains(message), qPrintable(where));
        QVERIFY2(!iface->text(QAccessible::Description).contains(message), qPrintable(where));
    }
}

void TestAccessibility::textsHaveNoLineBreaks()
{
    // Every component's description is read as sentences, and so is every
    // popup's name.
    TfmInstall5* page = registry->fmInstall5();
    BREVIX_CHECKED(showPage(page));
    QAccessibleInterface* label = accessible(page->Label1);
    int broken = 0;
    for (int i = 0; i < page->nodeCount(); ++i) {
        page->TreeView1->setCurrentItem(page->treeNode(i));
        if (page->Label1->caption().contains(QLatin1Char('\r')))
            ++broken;
        const QString text = label->text(QAccessible::Name);
        QVERIFY2(!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("  ")), qPrintable(text));
    }
    // The captions themselves do break their lines.
    QVERIFY(broken > 0);
    for (TPage* window : registry->pages()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->windowType() == Qt::Popup)
                QVERIFY2(!accessible(widget)->text(QAccessible::Name).isEmpty(),
                         qPrintable(widget->objectName()));
        }
    }
}

int main(int argc, char** argv)
{
    // Installed before the program sets its accessibility up, the recorder
    // hears what the program passes on to the platform.
    QAccessible::installUpdateHandler(hear);
    SetupApplication app(argc, argv);
    // On a desktop the bridge comes up once the accessibility bus answers.
    if (QGuiApplication::platformName() != QLatin1String("offscreen") &&
        !QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        qWarning("the accessibility bridge did not come up");
    TestAccessibility tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_accessibility.moc"
