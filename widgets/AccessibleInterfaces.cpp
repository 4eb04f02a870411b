// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/AccessibleInterfaces.h"

#include "widgets/Caption.h"
#include "widgets/TAccessibility.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TPage.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TRxPopupMenuAccessible.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// A text painted in a picture that labels a live label (setPaintedLabel).
// It has no object of its own: the picture lists it among its parts.
class PaintedLabelAccessible final : public QAccessibleInterface {
public:
    PaintedLabelAccessible(TImage* picture, TLabel* value, const QString& text, const QRect& place)
        : m_picture(picture)
        , m_value(value)
        , m_text(text)
        , m_place(place)
    {}

    bool isValid() const override { return m_picture && m_value; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_picture ? m_picture->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        if (!m_value || !(match & QAccessible::Labelled))
            return {};
        return {{QAccessible::queryAccessibleInterface(m_value), QAccessible::Labelled}};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_picture); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return m_picture ? QRect(m_picture->mapToGlobal(m_place.topLeft()), m_place.size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_picture || !m_picture->isVisible();
        return state;
    }

    TLabel* value() const { return m_value; }

private:
    QPointer<TImage> m_picture;
    QPointer<TLabel> m_value;
    QString m_text;
    QRect m_place;
};

// The painted labels of each picture, as the accessibility cache knows them.
QHash<const TImage*, QList<QAccessible::Id>>& paintedLabels()
{
    static QHash<const TImage*, QList<QAccessible::Id>> labels;
    return labels;
}

QAccessibleInterface* paintedLabelOf(const TLabel* value)
{
    for (const QList<QAccessible::Id>& ids : std::as_const(paintedLabels())) {
        for (QAccessible::Id id : ids) {
            auto* label = static_cast<PaintedLabelAccessible*>(QAccessible::accessibleInterface(id));
            if (label && label->value() == value)
                return label;
        }
    }
    return nullptr;
}

// A picture is a graphic; the texts painted in it that label a live label
// are its parts.
class PictureAccessible final : public QAccessibleWidget {
public:
    explicit PictureAccessible(TImage* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {}

    int childCount() const override { return int(labels().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessible::Id> ids = labels();
        return index >= 0 && index < ids.size() ? QAccessible::accessibleInterface(ids[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(labels().indexOf(QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child))));
    }

private:
    QList<QAccessible::Id> labels() const { return paintedLabels().value(static_cast<TImage*>(widget())); }
};

// A label reads as static text: its caption as drawn.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return readingText(readCaption(static_cast<const TLabel*>(widget())->caption()).text);
        return readingText(QAccessibleWidget::text(t));
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            if (QAccessibleInterface* painted = paintedLabelOf(static_cast<const TLabel*>(widget())))
                relations.append({painted, QAccessible::Label});
        }
        QObject* control = widget()->property(ShownByProperty).value<QObject*>();
        if (control && (match & QAccessible::Controller)) {
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control))
                relations.append({iface, QAccessible::Controller});
        }
        return relations;
    }

    static constexpr const char* ShownByProperty = "brevixShownBy";
};

// A setup window is a dialog; the question that waits for an answer says
// that it is modal, so that it is read out as the one thing to respond to.
class PageAccessible final : public QAccessibleWidget {
public:
    explicit PageAccessible(TPage* page)
        : QAccessibleWidget(page, QAccessible::Dialog)
    {}

    // An open popup menu of the window is a part of it, after its controls.
    int childCount() const override { return QAccessibleWidget::childCount() + int(popups().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int controls = QAccessibleWidget::childCount();
        return index < controls ? QAccessibleWidget::child(index) : popups().value(index - controls);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int index = QAccessibleWidget::indexOfChild(child);
        if (index >= 0)
            return index;
        const qsizetype popup = popups().indexOf(const_cast<QAccessibleInterface*>(child));
        return popup < 0 ? -1 : QAccessibleWidget::childCount() + int(popup);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        // A page that is made but not shown is not there for the user.
        state.invisible = !widget()->isVisible();
        return state;
    }

private:
    QList<QAccessibleInterface*> popups() const
    {
        QList<QAccessibleInterface*> open;
        for (QWidget* child : widget()->findChildren<QWidget*>()) {
            if (child->windowType() == Qt::Popup && child->isVisible() &&
                qobject_cast<TRxPopupMenu*>(child)) {
                if (QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(child))
                    open.append(popup);
            }
        }
        return open;
    }
};

// A button or a choice. Its name is its caption as it reads; pressing it,
// and toggling a choice, are a click: the page's click handler runs as it
// does for the mouse, and a window behind a modal one refuses both as it
// refuses the mouse.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, roleOf(button))
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return readCaption(button()->text()).text;
        if (t == QAccessible::Accelerator) {
            const Caption caption = readCaption(button()->text());
            if (caption.accelerator < 0)
                return {};
            return QStringLiteral("Alt+") + caption.text.at(caption.accelerator).toUpper();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        state.pressed = b->isDown();
        if (b->isCheckable()) {
            state.checkable = true;
            state.checked = b->isChecked();
        }
        if (auto* push = qobject_cast<const QPushButton*>(b))
            state.defaultButton = push->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (button()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction() || actionName == toggleAction()) {
            const QString key = text(QAccessible::Accelerator);
            return key.isEmpty() ? QStringList() : QStringList{key};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

    void doAction(const QString& actionName) override
    {
        QAbstractButton* b = button();
        if (!reachable(b))
            return;
        if (actionName != pressAction() && actionName != toggleAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // The click comes once the request has been answered: a click that
        // opens a modal window keeps it waiting until that window closes.
        QTimer::singleShot(0, b, [b] {
            if (reachable(b))
                b->click();
        });
    }

private:
    static bool reachable(const QAbstractButton* button)
    {
        return button->isEnabled() && button->isVisible() && !blockedByModal(button);
    }

    static QAccessible::Role roleOf(const QAbstractButton* button)
    {
        if (qobject_cast<const QRadioButton*>(button))
            return QAccessible::RadioButton;
        if (button->isCheckable() && !qobject_cast<const QPushButton*>(button))
            return QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The application's windows as assistive technology lists them: only those
// on screen. The pages made at start-up wait hidden until their turn, and an
// open popup menu is listed too, as screen readers find an object by its
// place among its parent's children.
class ApplicationAccessible final : public QAccessibleApplication {
public:
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override { return shown().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(shown().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> shown() const
    {
        QList<QAccessibleInterface*> windows;
        for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
            QAccessibleInterface* window = QAccessibleApplication::child(i);
            if (window && !window->state().invisible)
                windows.append(window);
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A popup menu of a page is listed with that page.
            if (qobject_cast<TRxPopupMenu*>(window) && window->parentWidget())
                continue;
            if (window->windowType() == Qt::Popup && window->isVisible()) {
                QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(window);
                if (popup && !windows.contains(popup))
                    windows.append(popup);
            }
        }
        return windows;
    }
};

// What a window announces: a widget never shown, which assistive
// technology knows as a notification carrying the text as its name.
constexpr const char* AnnouncementName = "brevixAnnouncement";

// The notification stands on its own beside the windows, so that a screen
// reader does not read the whole window out before each one.
class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

} // namespace

const QWidget* widgetOf(QAccessibleInterface* iface)
{
    for (int depth = 0; iface && depth < 8; ++depth, iface = iface->parent()) {
        QObject* object = iface->object();
        if (object && object->isWidgetType())
            return static_cast<const QWidget*>(object);
    }
    return nullptr;
}

bool blockedByModal(const QWidget* widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !widget)
        return false;
    for (const QWidget* above = widget; above; above = above->parentWidget()) {
        if (above == modal)
            return false;
    }
    return true;
}

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(AnnouncementName))
        return new AnnouncementAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("QApplication") && object == qApp)
        return new ApplicationAccessible;
    // Every button, the caption boxes of the frame as well. (The toolkit's
    // own factory is asked for each class name after this one.)
    if (className == QLatin1String("QPushButton") || className == QLatin1String("QRadioButton") ||
        className == QLatin1String("QAbstractButton"))
        return new ButtonAccessible(static_cast<QAbstractButton*>(object));
    if (className == QLatin1String("TLabel"))
        return new LabelAccessible(static_cast<TLabel*>(object));
    if (className == QLatin1String("TPage"))
        return new PageAccessible(static_cast<TPage*>(object));
    if (className == QLatin1String("TRxPopupMenu"))
        return accessibleMenu(static_cast<TRxPopupMenu*>(object));
    if (className == QLatin1String("TImage"))
        return new PictureAccessible(static_cast<TImage*>(object));
    return nullptr;
}

void announce(QWidget* window, const QString& text)
{
    if (!assistiveTechnologyListens() || !window || !window->isVisible())
        return;
    auto* announcement =
        window->findChild<QWidget*>(QLatin1String(AnnouncementName), Qt::FindDirectChildrenOnly);
    if (!announcement) {
        announcement = new QWidget(window);
        announcement->setObjectName(QLatin1String(AnnouncementName));
        announcement->setGeometry(0, 0, 0, 0);
        announcement->hide();
    }
    announcement->setAccessibleName(text);
    // A notification is read when it is shown; the widget itself stays
    // hidden, so that it never takes a place on the screen or in the focus chain.
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void setPaintedLabel(TLabel* value, TImage* picture, const QString& text, const QRect& place)
{
    QList<QAccessible::Id>& ids = paintedLabels()[picture];
    if (ids.isEmpty()) {
        QObject::connect(picture, &QObject::destroyed, [picture] {
            for (QAccessible::Id id : paintedLabels().take(picture))
                QAccessible::deleteAccessibleInterface(id);
        });
    }
    ids.append(
        QAccessible::registerAccessibleInterface(new PaintedLabelAccessible(picture, value, text, place)));
}

void setShownBy(TLabel* label, QWidget* control)
{
    label->setProperty(LabelAccessible::ShownByProperty, QVariant::fromValue<QObject*>(control));
}

QString readingText(const QString& text)
{
    // A caption broken into lines reads on as one text: each line break
    // becomes a blank.
    QString reading = text;
    reading.replace(QLatin1String("\r\n"), QLatin1String(" "));
    reading.replace(QLatin1Char('\r'), QLatin1Char(' '));
    reading.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return reading;
}
