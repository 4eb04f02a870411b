// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/AccessibleTexts.h"

#include "pages/ComponentTable.h"
#include "pages/UInstall5.h"
#include "pages/UInstallation.h"
#include "pages/Uinstall3.h"
#include "widgets/TAccessibility.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TPage.h"
#include "widgets/TProgressBar.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TRxPopupMenuAccessible.h"
#include "widgets/TTreeView.h"
#include "widgets/TTreeViewAccessible.h"

#include <QAction>
#include <QHash>
#include <QTreeWidgetItem>
#include <QWidget>

#include <array>
#include <memory>
#include <tuple>

namespace {

struct AccessibleText {
    const char16_t* form;
    const char16_t* control; // empty for the window itself
    const char16_t* name;
    const char16_t* description;
};

// The progress window's headline, painted in its picture: the bar's name, and
// the start of the window's description.
constexpr char16_t ProgressHeadline[] = u"Идет настройка конфигурации Telvaro Brevix 2000";

// Names are the painted labels of the fields (without their colons);
// descriptions say what the page picture says, or what a label's value is.
const AccessibleText Texts[] = {
    {u"fmOnExit", u"", nullptr, u"Вы действительно хотите прервать установку Brevix?"},
    {u"fmExit", u"", nullptr,
     u"Установка Brevix отменена. Чтобы завершить установку позднее, программу установки надо будет "
     u"запустить еще раз."},
    {u"fmInstall1", u"", nullptr,
     u"Мастер поможет установить Профессиональный выпуск Telvaro Brevix 2000. Профессиональный выпуск "
     u"Telvaro Brevix 2000: подготовка к установке"},
    {u"fmInstall2", u"", nullptr, u"Укажите сведения о себе:"},
    {u"fmInstall2", u"edName", u"Имя пользователя", nullptr},
    {u"fmInstall2", u"edIO", u"Инициалы", nullptr},
    {u"fmInstall2", u"edOrg", u"Организация", nullptr},
    {u"fmInstall3", u"", nullptr, u"Telvaro Brevix 2000: лицензия и поддержка"},
    {u"fmInstall3", u"Memo1", u"Лицензионное соглашение", nullptr},
    {u"fmInstall4", u"edPath", u"Установить Brevix 2000 в папку", nullptr},
    {u"fmInstall4", u"ListView1", u"Свободно на локальных жестких дисках", nullptr},
    {u"fmInstall5", u"", nullptr, u"Размер: выбрано 241 Мбайт, свободно на диске 1235 Мбайт."},
    {u"fmInstall5", u"TreeView1", u"Выбор компонентов", nullptr},
    {u"fmInstall5", u"Label1", nullptr, u"Описание"},
    {u"fmInstall", u"ProgressBar1", ProgressHeadline, nullptr},
    {u"fmReboot", u"", nullptr,
     u"Прежде чем продолжить установку программы Профессиональный выпуск Telvaro Brevix 2000, необходимо "
     u"перезагрузить систему.  Нажмите кнопку \"Да\", чтобы сделать это сейчас, или \"Нет\", чтобы сделать "
     u"это вручную позже."},
    {u"fmEnd", u"", nullptr,
     u"Профессиональный выпуск Telvaro Brevix 2000: работа программы установки успешно завершена."},
    {u"fmFreeSpace", u"", nullptr,
     u"На выделенных томах недостаточно места для установки всех выбранных компонентов."},
    {u"fmFreeSpace", u"ListView1", u"Тома", nullptr},
};

// The step of the setup that each wizard page stands at, as the step list in
// its picture shows it in bold (a sub-step after its step). It is a part of
// the window's name, which is what a screen reader says of the window when
// it appears and when asked for its title: said anywhere else, it would be
// repeated with every control the focus reaches.
struct SetupStep {
    const char16_t* form;
    const char16_t* step;
};

const SetupStep Steps[] = {
    {u"fmInstall2", u"Сведения о покупателе"},
    {u"fmInstall3", u"Лицензия и поддержка"},
    {u"fmInstall4", u"Все готово к установке, Размещение"},
    {u"fmInstall5", u"Все готово к установке, Выбор компонентов"},
};

// The install state that each tree image stands for, as the install-state
// menu words it. Image 0 marks a branch that runs from the computer.
constexpr std::array CaptionOfImage = {0, 4, 5, 0, 2};
static_assert(int(CaptionOfImage.size()) == TfmInstall5::TreeImageCount, "each tree image has its words");

QString installState(const TfmInstall5* page, int image)
{
    if (image < 0 || image >= int(CaptionOfImage.size()))
        return {};
    return page->InstallStateCaptions[CaptionOfImage[image]].trimmed();
}

void describeComponents(TfmInstall5* page, TTreeView* tree)
{
    // The component's own description, which the page shows under the
    // tree for the selected node, is read with the node as the focus moves.
    auto index = std::make_shared<QHash<const QTreeWidgetItem*, int>>();
    for (int i = 0; i < page->nodeCount(); ++i)
        index->insert(page->treeNode(i), i);
    describeTreeNodes(tree, TTreeView::ImageIndexRole, [page, tree, index](const QTreeWidgetItem* node) {
        // Levels count from 1 at the root, as screen readers say them. A
        // branch's being open or closed is the reader's to say, from its state.
        QString text = QStringLiteral("%1, уровень %2")
                           .arg(installState(page, tree->imageIndex(node)))
                           .arg(TfmInstall5::levelOf(node) + 1);
        const std::vector<ComponentEntry>& table = componentTable();
        const int i = index->value(node, -1);
        if (i >= 0 && i < int(table.size()) && !table[i].description.isEmpty())
            text += QStringLiteral(". ") + readingText(table[i].description);
        return text;
    });
}

// The progress window's headline and the status line it shows below it.
QString progressDescription(const QString& status)
{
    return QString::fromUtf16(ProgressHeadline) + QStringLiteral(". ") + status;
}

void describeProgress(TfmInstall* page)
{
    // Screen readers say a progress bar's value now and then at best, and a
    // second pass that starts again from the beginning would sound like
    // progress going back: each quarter of a pass is announced, and so is the
    // status line that the window shows for the second pass.
    auto passes = std::make_shared<int>(page->ProgressPasses);
    QObject::connect(page->ProgressBar1, &QProgressBar::valueChanged, page, [page, passes](int value) {
        if (page->ProgressPasses != *passes) {
            *passes = page->ProgressPasses;
            const QString status = readingText(page->Label1->caption());
            page->setAccessibleDescription(progressDescription(status));
            announce(page, status);
        } else if (value > 0 && value < page->ProgressBar1->maximum() && value % 25 == 0) {
            announce(page, QStringLiteral("%1 %").arg(value));
        }
    });
}

void describeMenu(TfmInstall5* page, TRxPopupMenu* menu)
{
    menu->setAccessibleName(QStringLiteral("Состояние установки"));
    const QList<QAction*>& items = menu->items();
    for (int i = 0; i < int(items.size()) && i < TfmInstall5::MenuItemCount; ++i) {
        if (const int state = TfmInstall5::StateOfMenuItem[i]; state >= 0)
            items[i]->setProperty(MenuItemTextProperty, page->InstallStateCaptions[state].trimmed());
    }
}

} // namespace

void describeForAssistiveTechnology(QWidget* widget)
{
    const QString form = widget->window()->objectName();
    const QString control = widget->isWindow() ? QString() : widget->objectName();
    // The parts of a control that have no name of their own (a text box's
    // scroll bars, a view's viewport) are not the window.
    const bool part = !widget->isWindow() && control.isEmpty();
    for (const AccessibleText& text : Texts) {
        if (part || form != QStringView(text.form) || control != QStringView(text.control))
            continue;
        if (text.name)
            widget->setAccessibleName(QString::fromUtf16(text.name));
        if (text.description)
            widget->setAccessibleDescription(QString::fromUtf16(text.description));
    }
    for (const SetupStep& step : Steps) {
        auto* window = qobject_cast<TPage*>(widget);
        if (window && form == QStringView(step.form))
            widget->setAccessibleName(QStringLiteral("%1. Шаг установки: %2")
                                          .arg(window->caption(), QString::fromUtf16(step.step)));
    }
    auto* page = qobject_cast<TfmInstall5*>(widget->window());
    auto* tree = qobject_cast<TTreeView*>(widget);
    if (page && tree && tree == page->TreeView1)
        describeComponents(page, tree);
    auto* progress = qobject_cast<TfmInstall*>(widget->window());
    if (progress && widget == progress)
        widget->setAccessibleDescription(
            progressDescription(QStringLiteral("Проверка сценария установки...")));
    if (progress && widget == progress->ProgressBar1)
        describeProgress(progress);
    auto* licence = qobject_cast<TfmInstall3*>(widget->window());
    if (licence && widget == licence->Image1) {
        // The summary rows' labels, as the page picture paints them: each
        // labels its value and says what that value is.
        const std::tuple<TLabel*, QString, QRect> rows[] = {
            {licence->lbName, QStringLiteral("Имя"), QRect(196, 69, 120, 13)},
            {licence->lbIO, QStringLiteral("Инициалы"), QRect(196, 85, 120, 13)},
            {licence->lbOrg, QStringLiteral("Организация"), QRect(196, 100, 120, 13)},
        };
        for (const auto& [value, text, place] : rows) {
            value->setAccessibleDescription(text);
            setPaintedLabel(value, licence->Image1, text, place);
        }
    }
    auto* label = qobject_cast<TLabel*>(widget);
    if (page && label && label == page->Label1)
        setShownBy(label, page->TreeView1);
    auto* menu = qobject_cast<TRxPopupMenu*>(widget);
    auto* menuPage = menu ? qobject_cast<TfmInstall5*>(menu->parentWidget()) : nullptr;
    if (menuPage && menu == menuPage->RxPopupMenu1)
        describeMenu(menuPage, menu);
}
