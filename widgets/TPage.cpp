#include "widgets/TPage.h"

#include "app/ApplicationTitle.h"
#include "app/PageRegistry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QShowEvent>

namespace {

Qt::WindowFlags flagsFor(TFrameStyle frame)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (frame) {
    case TFrameStyle::DialogNoSystemMenu:
        return Qt::Dialog | flags;
    case TFrameStyle::SingleCloseOnly:
        return Qt::Window | flags | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    case TFrameStyle::SingleCloseMinimize:
        return Qt::Window | flags | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
               Qt::WindowMinimizeButtonHint;
    case TFrameStyle::DialogClose:
        return Qt::Dialog | flags | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return Qt::Window | flags;
}

} // namespace

TPage::TPage(PageRegistry& registry, const TPageDescription& description)
    : QDialog(nullptr, flagsFor(description.frame))
    , m_registry(registry)
    , m_description(description)
{
    setObjectName(description.formName);
    setWindowTitle(description.caption);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setGeometry(QRect(QPoint(0, 0), description.clientSize));
    setFixedSize(description.clientSize);
    setSizeGripEnabled(false);
    setModal(false);
    if (description.hasIcon)
        setWindowIcon(QGuiApplication::windowIcon());
    setWindowIconText(registry.title().text());
}

TPage::~TPage() = default;

QPushButton* TPage::addButton(const QString& name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, m_client);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // A focused button takes Enter before the default button does.
    button->setAutoDefault(true);
    return button;
}

void TPage::Show()
{
    place();
    show();
    activateWindow();
}

void TPage::Hide()
{
    hide();
}

void TPage::ShowModal()
{
    place();
    exec();
}

bool TPage::Close()
{
    return close();
}

void TPage::FormShow()
{
    m_registry.title().set(Caption());
}

void TPage::FormClose(TCloseAction&) {}

void TPage::place()
{
    if (m_description.placement == TPlacement::Fixed) {
        move(m_description.fixedPos);
        return;
    }
    if (m_placedOnce) {
        move(m_lastPos);
        return;
    }
    m_placedOnce = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void TPage::showEvent(QShowEvent* event)
{
    // Every button exists by the first show.
    if (!m_buttonsWatched) {
        for (QAbstractButton* button : findChildren<QAbstractButton*>())
            button->installEventFilter(this);
        m_buttonsWatched = true;
    }
    QDialog::showEvent(event);
    // A restore from the task bar is not a show of the page.
    if (!event->spontaneous())
        FormShow();
}

void TPage::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_lastPos = pos();
    QDialog::hideEvent(event);
}

void TPage::closeEvent(QCloseEvent* event)
{
    TCloseAction action = TCloseAction::caHide;
    FormClose(action);
    if (action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    // Hides the page and ends a modal loop.
    QDialog::closeEvent(event);
}

bool TPage::eventFilter(QObject* watched, QEvent* event)
{
    // An accelerator presses its button at once, as the classic controls do.
    // The toolkit shows the button down for a moment and clicks it later, by
    // when other keys may have moved the page on: the late click would then
    // bring up a second page, or a page after the abort.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPage::keyPressEvent(QKeyEvent* event)
{
    // No button of any page answers Esc.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
