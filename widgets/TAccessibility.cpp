#include "widgets/TAccessibility.h"

#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TPage.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// A label reads as static text: its caption as drawn.
class TLabelAccessible final : public QAccessibleWidget {
public:
    explicit TLabelAccessible(TLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return CaptionText(static_cast<const TLabel*>(widget())->Caption());
        return QAccessibleWidget::text(t);
    }
};

// A setup window is a dialog; the question that waits for an answer says
// that it is modal, so that it is read out as the one thing to respond to.
class TPageAccessible final : public QAccessibleWidget {
public:
    explicit TPageAccessible(TPage* page)
        : QAccessibleWidget(page, QAccessible::Dialog)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TLabel"))
        return new TLabelAccessible(static_cast<TLabel*>(object));
    if (className == QLatin1String("TPage"))
        return new TPageAccessible(static_cast<TPage*>(object));
    if (className == QLatin1String("TImage"))
        return new QAccessibleWidget(static_cast<TImage*>(object), QAccessible::Graphic);
    return nullptr;
}

// Hands every widget to the describer when it is polished, which happens
// once, before the widget is first shown.
class TPolishWatcher final : public QObject {
public:
    TPolishWatcher(QObject* parent, std::function<void(QWidget*)> describe)
        : QObject(parent)
        , m_describe(std::move(describe))
    {}

    void setDescribe(std::function<void(QWidget*)> describe) { m_describe = std::move(describe); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType() && m_describe)
            m_describe(static_cast<QWidget*>(watched));
        return false;
    }

private:
    std::function<void(QWidget*)> m_describe;
};

QPointer<TPolishWatcher> polishWatcher;

} // namespace

void InstallAccessibility(std::function<void(QWidget*)> describe)
{
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(accessibleFactory);
        factoryInstalled = true;
    }
    if (polishWatcher) {
        polishWatcher->setDescribe(std::move(describe));
        return;
    }
    polishWatcher = new TPolishWatcher(qApp, std::move(describe));
    qApp->installEventFilter(polishWatcher);
}

void DescribeTreeNodes(QTreeWidget* tree, int role, std::function<QString(const QTreeWidgetItem*)> describe)
{
    const auto update = [describe](QTreeWidgetItem* node) {
        node->setData(0, Qt::AccessibleDescriptionRole, describe(node));
    };
    // A branch can be added whole: the node and everything below it.
    const auto updateBranch = [update](QTreeWidgetItem* node) {
        QList<QTreeWidgetItem*> pending{node};
        while (!pending.isEmpty()) {
            QTreeWidgetItem* next = pending.takeLast();
            update(next);
            for (int i = 0; i < next->childCount(); ++i)
                pending.append(next->child(i));
        }
    };
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        update(*it);

    QAbstractItemModel* model = tree->model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, tree,
                     [tree, role, update](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                          const QList<int>& roles) {
                         if (!roles.isEmpty() && !roles.contains(role))
                             return;
                         for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                             if (QTreeWidgetItem* node = tree->itemFromIndex(topLeft.siblingAtRow(row)))
                                 update(node);
                         }
                     });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, tree,
                     [tree, updateBranch](const QModelIndex& parent, int first, int last) {
                         for (int row = first; row <= last; ++row) {
                             if (QTreeWidgetItem* node =
                                     tree->itemFromIndex(tree->model()->index(row, 0, parent)))
                                 updateBranch(node);
                         }
                     });
}

QString CaptionText(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an "&" is kept as it is, so "&&" gives "&".
        if (caption.at(i) == QLatin1Char('&') && ++i >= caption.size())
            break;
        text.append(caption.at(i));
    }
    return text;
}
