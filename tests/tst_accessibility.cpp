#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "pages/UInstall2.h"
#include "pages/UInstall5.h"
#include "pages/UOnExit.h"
#include "widgets/TAccessibility.h"
#include "widgets/TEdit.h"
#include "widgets/TPage.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TTreeView.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// The component tree as the page must show it, one digit per node in
// pre-order: its level and its initial install-state image.
const char ComponentLevels[] = "0122333333332221223332333333333333322212"
                               "2233233223332231222222222212222332222123"
                               "4443444222232333333332223232222333333332"
                               "3322233332333332332223321233333333334333"
                               "2333333333333333";
const char ComponentImages[] = "0030333133113130311110111111113111132103"
                               "4031031111113110331313221303311111133000"
                               "3343333113110321211112223312101111111313"
                               "3331033130331311111303110011113111311111"
                               "0331311111311333";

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
    for (int i = 0; i < page->NodeCount(); ++i) {
        if (page->Node(i)->childCount() > 0)
            page->Node(i)->setExpanded(true);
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

private:
    // Shows the page as the program would and holds its timers, so that no
    // page moves on by itself during a test.
    TPage* showPage(const QString& formName);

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

TPage* TestAccessibility::showPage(const QString& formName)
{
    TPage* page = registry->page(formName);
    page->Show();
    for (QTimer* timer : page->findChildren<QTimer*>())
        timer->stop();
    if (!QTest::qWaitForWindowExposed(page))
        qWarning("%s was not exposed", qPrintable(formName));
    return page;
}

void TestAccessibility::captionText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    QTest::newRow("accelerator first") << "&Справка"
                                       << "Справка";
    QTest::newRow("accelerator inside") << "Д&а"
                                        << "Да";
    QTest::newRow("no accelerator") << "Отмена"
                                    << "Отмена";
    QTest::newRow("doubled ampersand") << "Иванов && сын"
                                       << "Иванов & сын";
    QTest::newRow("ampersand last") << "Итог&"
                                    << "Итог";
}

void TestAccessibility::captionText()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QCOMPARE(CaptionText(caption), text);
}

void TestAccessibility::pages_data()
{
    QTest::addColumn<QString>("description");

    QTest::newRow("fmPrepear1") << QString();
    QTest::newRow("fmOnExit") << "Вы действительно хотите прервать установку Brevix?";
    QTest::newRow("fmExit") << "Установка Brevix отменена. Чтобы завершить установку позднее, программу "
                               "установки надо будет запустить еще раз.";
    QTest::newRow("fmInstall1") << "Мастер поможет установить Профессиональный выпуск Telvaro Brevix 2000. "
                                   "Профессиональный выпуск Telvaro Brevix 2000: подготовка к установке";
    QTest::newRow("fmInstall2") << "Укажите сведения о себе:";
    QTest::newRow("fmInstall3") << "Telvaro Brevix 2000: лицензия и поддержка";
    QTest::newRow("fmInstall4") << QString();
    QTest::newRow("fmInstall5") << QString();
    QTest::newRow("fmInstall") << "Идет настройка конфигурации Telvaro Brevix 2000";
    QTest::newRow("fmReboot")
        << "Прежде чем продолжить установку программы Профессиональный выпуск Telvaro Brevix 2000, "
           "необходимо перезагрузить систему.  Нажмите кнопку \"Да\", чтобы сделать это сейчас, или "
           "\"Нет\", чтобы сделать это вручную позже.";
    QTest::newRow("fmEnd")
        << "Профессиональный выпуск Telvaro Brevix 2000: работа программы установки успешно завершена.";
    QTest::newRow("fmFreeSpace")
        << "На выделенных томах недостаточно места для установки всех выбранных компонентов.";
}

void TestAccessibility::pages()
{
    QFETCH(QString, description);

    TPage* page = showPage(QString::fromLatin1(QTest::currentDataTag()));
    QAccessibleInterface* window = accessible(page);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), page->Caption());
    QCOMPARE(window->text(QAccessible::Description), description);
    // The page picture is a picture, not a control.
    for (QObject* child : page->children()) {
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
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                QCOMPARE(name, QString(button->text()).remove(QLatin1Char('&')));
        }
        page->Hide();
    }
    // The twelve windows hold this many buttons, fields, lists and bars.
    QVERIFY(controls >= 40);
}

void TestAccessibility::controlNames_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    using A = QAccessible;
    QTest::newRow("user name") << "fmInstall2"
                               << "edName" << A::EditableText << "Имя пользователя";
    QTest::newRow("initials") << "fmInstall2"
                              << "edIO" << A::EditableText << "Инициалы";
    QTest::newRow("organisation") << "fmInstall2"
                                  << "edOrg" << A::EditableText << "Организация";
    QTest::newRow("next") << "fmInstall2"
                          << "btnNext" << A::Button << "Далее >>";
    QTest::newRow("licence text") << "fmInstall3"
                                  << "Memo1" << A::EditableText << "Лицензионное соглашение";
    QTest::newRow("accept") << "fmInstall3"
                            << "RadioButton1" << A::RadioButton
                            << "Я принимаю условия лицензионного соглашения";
    QTest::newRow("decline") << "fmInstall3"
                             << "RadioButton2" << A::RadioButton
                             << "Я не принимаю условий лицензионного соглашения (выход)";
    QTest::newRow("folder") << "fmInstall4"
                            << "edPath" << A::EditableText << "Установить Brevix 2000 в папку";
    QTest::newRow("browse") << "fmInstall4"
                            << "Button1" << A::Button << "Обзор...";
    QTest::newRow("volumes") << "fmInstall4"
                             << "ListView1" << A::Tree << "Свободно на локальных жестких дисках";
    QTest::newRow("volumes of the dialog") << "fmFreeSpace"
                                           << "ListView1" << A::Tree << "Тома";
    QTest::newRow("components") << "fmInstall5"
                                << "TreeView1" << A::Tree << "Выбор компонентов";
    QTest::newRow("install") << "fmInstall5"
                             << "btnNext" << A::Button << "Установить";
    QTest::newRow("progress") << "fmInstall"
                              << "ProgressBar1" << A::ProgressBar
                              << "Идет настройка конфигурации Telvaro Brevix 2000";
    QTest::newRow("preparing") << "fmPrepear1"
                               << "Label1" << A::StaticText << "Идет подготовка к установке...";
    QTest::newRow("yes") << "fmOnExit"
                         << "Button2" << A::Button << "Да";
    QTest::newRow("restart no") << "fmReboot"
                                << "Button2" << A::Button << "Нет";
}

void TestAccessibility::controlNames()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    TPage* page = showPage(form);
    auto* widget = page->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = accessible(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->parent()->object(), page);
}

void TestAccessibility::summaryLabelsReadTheirValue()
{
    auto* customer = static_cast<TfmInstall2*>(showPage(QStringLiteral("fmInstall2")));
    customer->edName->setText(QStringLiteral("Петров && Сын"));
    customer->edOrg->setText(QStringLiteral("Вектор"));
    QTest::mouseClick(customer->btnNext, Qt::LeftButton);
    TPage* licence = registry->page(QStringLiteral("fmInstall3"));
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
    QCOMPARE(items[0]->text(QAccessible::Name), page->Node(0)->text(0));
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
    QCOMPARE(items.size(), int(sizeof(ComponentLevels) - 1));
    for (int i = 0; i < items.size(); ++i) {
        const int level = ComponentLevels[i] - '0';
        const int image = ComponentImages[i] - '0';
        const QTreeWidgetItem* node = page->Node(i);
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
    tree->setCurrentItem(page->Node(2));
    page->N9Click();
    QCOMPARE(treeItems(treeInterface).at(2)->text(QAccessible::Description), nodeDescription(2, 2));
    page->N7Click();
    QCOMPARE(treeItems(treeInterface).at(2)->text(QAccessible::Description), nodeDescription(1, 2));

    // Everything from the compact disc, from the root down.
    tree->setCurrentItem(page->Node(0));
    page->N5Click();
    const QList<QAccessibleInterface*> items = treeItems(treeInterface);
    for (int i = 0; i < items.size(); ++i) {
        const QString expected = nodeDescription(4, ComponentLevels[i] - '0', openBranch(page->Node(i)));
        QVERIFY2(items[i]->text(QAccessible::Description) == expected, qPrintable(QString::number(i)));
    }
}

void TestAccessibility::installStateMenu()
{
    auto* page = static_cast<TfmInstall5*>(showPage(QStringLiteral("fmInstall5")));
    expandBranches(page);
    page->TreeView1->setCurrentItem(page->Node(2));
    TRxPopupMenu* menu = page->RxPopupMenu1;
    menu->Popup(page->x() + 300, page->y() + 100);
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
    TPage* page = showPage(QStringLiteral("fmInstall2"));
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

BREVIX_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
