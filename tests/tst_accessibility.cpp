#include "tests/support/TestSupport.h"

#include "app/Application.h"
#include "app/PageRegistry.h"
#include "pages/UEnd.h"
#include "pages/UExit.h"
#include "pages/UFreeSpace.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UInstall5.h"
#include "pages/UOnExit.h"
#include "pages/UReboot.h"
#include "pages/Uinstall3.h"
#include "pages/Uprepear1.h"
#include "widgets/TAccessibility.h"
#include "widgets/TEdit.h"
#include "widgets/TLabel.h"
#include "widgets/TPage.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TTreeView.h"
#include "widgets/TWindowFrame.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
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

enum class Branch { None, Collapsed, Expanded };

QString nodeDescription(int image, int level, Branch branch = Branch::None)
{
    QString text = QStringLiteral("%1, уровень %2").arg(installState(image)).arg(level + 1);
    if (branch == Branch::Collapsed)
        text += QStringLiteral(", свёрнут");
    else if (branch == Branch::Expanded)
        text += QStringLiteral(", развёрнут");
    return text;
}

// A node of the tree opened wide.
Branch openBranch(const QTreeWidgetItem* node)
{
    return node->childCount() > 0 ? Branch::Expanded : Branch::None;
}

// What the platform's bridge hears: the recorder is installed before the
// program sets its accessibility up, so it gets what the program passes on.
struct HeardEvent {
    QAccessible::Event type;
    QPointer<QWidget> window; // the window of the widget the event is about
    bool windowShown = false;
    QString name;
    QString description;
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

#define REQUIRE_LISTENER()                                                                                   \
    if (!listening())                                                                                        \
        QSKIP("no accessibility bridge listens here; tst_accessibility_bus runs this");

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
    void actionsBehindModalWindowAreRefused();
    void messageWindowsReadTheirTextOnce_data();
    void messageWindowsReadTheirTextOnce();
    void textsHaveNoLineBreaks();

private:
    // Shows the page as the program would and holds its timers, so that no
    // page moves on by itself during a test.
    Page* showPage(const QString& formName);

    std::unique_ptr<PageRegistry> registry;
};

void TestAccessibility::init()
{
    registry = std::make_unique<PageRegistry>();
    for (TPage* page : registry->pages()) {
        for (QTimer* timer : page->findChildren<QTimer*>())
            timer->stop();
    }
}

void TestAccessibility::cleanup()
{
    registry.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

Page* TestAccessibility::showPage(const QString& formName)
{
    Page* page = registry->page(formName);
    page->Show();
    for (QTimer* timer : page->findChildren<QTimer*>())
        timer->stop();
    if (!QTest::qWaitForWindowExposed(page))
        qWarning("%s was not exposed", qPrintable(formName));
    return page;
}

void TestAccessibility::captionText_data()
{
    // clang-format off
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    QTest::newRow("accelerator first") << "&Справка" << "Справка";
    QTest::newRow("accelerator inside") << "Д&а" << "Да";
    QTest::newRow("no accelerator") << "Отмена" << "Отмена";
    QTest::newRow("doubled ampersand") << "Иванов && сын" << "Иванов & сын";
    QTest::newRow("ampersand last") << "Итог&" << "Итог";
    // clang-format on
}

void TestAccessibility::captionText()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QCOMPARE(::captionText(caption), text);
}

void TestAccessibility::pages_data()
{
    // clang-format off
    QTest::addColumn<QString>("description");

    QTest::newRow("fmPrepear1") << QString();
    QTest::newRow("fmOnExit") << "Вы действительно хотите прервать установку Brevix?";
    QTest::newRow("fmExit") << "Установка Brevix отменена. Чтобы завершить установку позднее, программу " "установки надо будет запустить еще раз.";
    QTest::newRow("fmInstall1") << "Мастер поможет установить Профессиональный выпуск Telvaro Brevix 2000. " "Профессиональный выпуск Telvaro Brevix 2000: подготовка к установке";
    QTest::newRow("fmInstall2") << "Укажите сведения о себе:";
    QTest::newRow("fmInstall3") << "Telvaro Brevix 2000: лицензия и поддержка";
    QTest::newRow("fmInstall4") << QString();
    QTest::newRow("fmInstall5") << QString();
    QTest::newRow("fmInstall") << "Идет настройка конфигурации Telvaro Brevix 2000";
    QTest::newRow("fmReboot") << "Прежде чем продолжить установку программы Профессиональный выпуск Telvaro Brevix 2000, " "необходимо перезагрузить систему.  Нажмите кнопку \"Да\", чтобы сделать это сейчас, или " "\"Нет\", чтобы сделать это вручную позже.";
    QTest::newRow("fmEnd") << "Профессиональный выпуск Telvaro Brevix 2000: работа программы установки успешно завершена.";
    QTest::newRow("fmFreeSpace") << "На выделенных томах недостаточно места для установки всех выбранных компонентов.";
    // clang-format on
}

void TestAccessibility::pages()
{
    QFETCH(QString, description);

    Page* page = showPage(QString::fromLatin1(QTest::currentDataTag()));
    QAccessibleInterface* window = accessible(page);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), page->caption());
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
        showPage(page->objectName());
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
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                QCOMPARE(name, QString(button->text()).remove(QLatin1Char('&')));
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

    Page* page = showPage(form);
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
    auto* customer = static_cast<TfmInstall2*>(showPage(QStringLiteral("fmInstall2")));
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
    auto* page = static_cast<TfmInstall5*>(showPage(QStringLiteral("fmInstall5")));
    TTreeView* tree = page->TreeView1;
    QAccessibleInterface* treeInterface = accessible(tree);
    QCOMPARE(treeInterface->role(), QAccessible::Tree);

    // At first only the collapsed root shows.
    QList<QAccessibleInterface*> items = treeItems(treeInterface);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0]->text(QAccessible::Name), page->treeNode(0)->text(0));
    QVERIFY(items[0]->state().expandable);
    QVERIFY(!items[0]->state().expanded);
    QCOMPARE(items[0]->text(QAccessible::Description), nodeDescription(0, 0, Branch::Collapsed));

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
        const int level = expectedLevel(i);
        const int image = expectedImage(i);
        const QTreeWidgetItem* node = page->treeNode(i);
        const QString where = QStringLiteral("node %1").arg(i);
        QVERIFY2(items[i]->text(QAccessible::Name) == node->text(0), qPrintable(where));
        QVERIFY2(items[i]->text(QAccessible::Description) == nodeDescription(image, level, openBranch(node)),
                 qPrintable(where));
        QVERIFY2(items[i]->state().expanded == (node->childCount() > 0), qPrintable(where));
        QVERIFY2(items[i]->state().expandable == (node->childCount() > 0), qPrintable(where));
    }
}

void TestAccessibility::treeNodeFollowsInstallState()
{
    auto* page = static_cast<TfmInstall5*>(showPage(QStringLiteral("fmInstall5")));
    TTreeView* tree = page->TreeView1;
    expandBranches(page);
    QAccessibleInterface* treeInterface = accessible(tree);

    // Node 2 is the first leaf; it starts as "run from the computer" (image 3).
    tree->setCurrentItem(page->treeNode(2));
    page->N9Click();
    QCOMPARE(treeItems(treeInterface).at(2)->text(QAccessible::Description), nodeDescription(2, 2));
    page->N7Click();
    QCOMPARE(treeItems(treeInterface).at(2)->text(QAccessible::Description), nodeDescription(1, 2));

    // Everything from the compact disc, from the root down.
    tree->setCurrentItem(page->treeNode(0));
    page->N5Click();
    const QList<QAccessibleInterface*> items = treeItems(treeInterface);
    for (int i = 0; i < items.size(); ++i) {
        const QString expected = nodeDescription(4, expectedLevel(i), openBranch(page->treeNode(i)));
        QVERIFY2(items[i]->text(QAccessible::Description) == expected, qPrintable(QString::number(i)));
    }
}

void TestAccessibility::installStateMenu()
{
    auto* page = static_cast<TfmInstall5*>(showPage(QStringLiteral("fmInstall5")));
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
    Page* page = showPage(QStringLiteral("fmInstall2"));
    TfmOnExit* question = registry->fmOnExit();

    // What assistive technology finds while the question waits for an answer:
    // the application's active window and the window that has the focus.
    QObject* activeWindow = nullptr;
    QObject* focusWindow = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QAccessible::State state;
    QString name;
    QString description;
    answerModal(question, [&] {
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
    for (TPage* page : registry->pages()) {
        for (QTimer* timer : page->findChildren<QTimer*>())
            timer->stop();
    }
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
    Page* shown = showPage(QStringLiteral("fmInstall2"));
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
    auto* page = static_cast<TfmInstall5*>(showPage(QStringLiteral("fmInstall5")));
    TTreeView* tree = page->TreeView1;
    const QString root = page->treeNode(0)->text(0);
    // The tree takes the focus on its current row, which is what is read.
    heard.clear();
    tree->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!heardOf(QAccessible::Focus).isEmpty());
    QCOMPARE(heardOf(QAccessible::Focus).last().name, root);
    QCOMPARE(heardOf(QAccessible::Focus).last().description, nodeDescription(0, 0, Branch::Collapsed));
    QTest::keyClick(tree, Qt::Key_Home);

    const struct {
        Qt::Key key;
        Branch branch;
    } steps[] = {{Qt::Key_Plus, Branch::Expanded}, {Qt::Key_Minus, Branch::Collapsed}};
    for (const auto& step : steps) {
        heard.clear();
        QTest::keyClick(tree, step.key);
        QCOMPARE(page->treeNode(0)->isExpanded(), step.branch == Branch::Expanded);
        const QList<HeardEvent> states = heardOf(QAccessible::StateChanged);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states[0].name, root);
        QVERIFY(states[0].changed.expanded);
        QVERIFY(states[0].changed.collapsed);
        // Bridges that pass no state change on still pass the description.
        const QList<HeardEvent> descriptions = heardOf(QAccessible::DescriptionChanged);
        QCOMPARE(descriptions.size(), 1);
        QCOMPARE(descriptions[0].name, root);
        QCOMPARE(descriptions[0].description, nodeDescription(0, 0, step.branch));
        // The node is read again as the focused row, in its new state.
        QVERIFY(!heardOf(QAccessible::Focus).isEmpty());
        QCOMPARE(heardOf(QAccessible::Focus).last().name, root);
        QCOMPARE(heardOf(QAccessible::Focus).last().description, nodeDescription(0, 0, step.branch));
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

    auto* page = static_cast<TfmInstall5*>(showPage(QStringLiteral("fmInstall5")));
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
    // The open menu is focused and has its place among the application's windows.
    QAccessibleInterface* menuInterface = accessible(menu);
    QVERIFY(menuInterface->state().focused);
    QCOMPARE(menuInterface->parent()->role(), QAccessible::Application);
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
    auto* licence = static_cast<TfmInstall3*>(showPage(QStringLiteral("fmInstall3")));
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

void TestAccessibility::actionsBehindModalWindowAreRefused()
{
    auto* destination = static_cast<TfmInstall4*>(showPage(QStringLiteral("fmInstall4")));
    TfmFreeSpace* dialog = registry->fmFreeSpace();
    QStringList windowsAfterPress;
    bool dialogStillModal = false;
    answerModal(dialog, [&] {
        accessible(destination->btnCancel)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(50);
        windowsAfterPress = visibleWindows();
        dialogStillModal = QApplication::activeModalWidget() == dialog;
        // The dialog's own button is in front and works.
        accessible(dialog->Button1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    // "D:" is the focused volume: Next shows the disk-space dialog.
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(dialogStillModal);
    QCOMPARE(windowsAfterPress, (QStringList{QStringLiteral("fmFreeSpace"), QStringLiteral("fmInstall4")}));
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("fmInstall4")});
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
    Page* page = showPage(form);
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
    auto* page = static_cast<TfmInstall5*>(showPage(QStringLiteral("fmInstall5")));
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
