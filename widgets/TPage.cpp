// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TPage.h"

#include "widgets/TApplicationWindow.h"
#include "widgets/TWindowFrame.h"
#include "widgets/X11Window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace {

// The program draws the frame itself: no window manager or compositor has
// the classic one. (Title or button hints would bring the system's frame
// back, so the window asks for none.)
Qt::WindowFlags flagsFor(TFrameStyle frame)
{
    switch (frame) {
    case TFrameStyle::DialogNoSystemMenu:
    case TFrameStyle::DialogClose:
        return Qt::Dialog | Qt::FramelessWindowHint;
    case TFrameStyle::SingleCloseOnly:
    case TFrameStyle::SingleCloseMinimize:
        return Qt::Window | Qt::FramelessWindowHint;
    }
    return Qt::Window | Qt::FramelessWindowHint;
}

TCaptionButtons buttonsFor(TFrameStyle frame)
{
    switch (frame) {
    case TFrameStyle::DialogNoSystemMenu:
        return TCaptionButtons::None;
    case TFrameStyle::SingleCloseOnly:
        return TCaptionButtons::Close;
    case TFrameStyle::DialogClose:
        return TCaptionButtons::DialogClose;
    case TFrameStyle::SingleCloseMinimize:
        return TCaptionButtons::CloseMinimize;
    }
    return TCaptionButtons::None;
}

} // namespace

TPage::TPage(const TPageDescription& description)
    : QDialog(nullptr, flagsFor(description.frame))
    , m_description(description)
{
    setObjectName(description.formName);
    setWindowTitle(description.caption);
    m_frame = new TWindowFrame(this, buttonsFor(description.frame));
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setGeometry(QRect(TWindowFrame::clientOrigin(), description.clientSize));
    setFixedSize(description.clientSize + TWindowFrame::extent());
    m_frame->fitWindow();
    // The close box is a close request like any other.
    connect(m_frame, &TWindowFrame::closeRequested, this, &TPage::Close);
    connect(m_frame, &TWindowFrame::minimizeRequested, this, &TPage::minimizeApplication);
    setSizeGripEnabled(false);
    setModal(false);
    // A window with an alpha channel, which the frame fills opaque
    // throughout: compositors that shadow only opaque windows (xcompmgr,
    // metacity's and mutter's) leave it without one.
    if (X11Window::isAvailable())
        setAttribute(Qt::WA_TranslucentBackground);
    if (description.icon == TPageIcon::Application)
        setWindowIcon(QGuiApplication::windowIcon());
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
    TApplicationWindow* application = TApplicationWindow::instance();
    // A dialog stays with the application's entry, above it.
    if (application && windowType() == Qt::Dialog) {
        if (!windowHandle())
            create();
        windowHandle()->setTransientParent(application);
    }
    show();
    if (application && application->isMinimized()) {
        application->adopt(this);
        return;
    }
    activateWindow();
}

void TPage::minimizeApplication()
{
    // The application is minimised as a whole, where it has an entry of its own.
    if (TApplicationWindow* application = TApplicationWindow::instance())
        application->minimize();
    else
        showMinimized();
}

void TPage::Hide()
{
    hide();
}

void TPage::ShowModal(QWidget* owner)
{
    place();
    // A dialog transient for the window that asks, so that the task bar
    // shows one entry and the window manager keeps it above its owner (the
    // system takes only dialogs for transient windows).
    if (windowType() != Qt::Dialog)
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (!windowHandle())
        create();
    QWindow* ownerWindow =
        owner && owner->window()->windowHandle() ? owner->window()->windowHandle() : nullptr;
    windowHandle()->setTransientParent(ownerWindow);
    exec();
    // The owner takes the keyboard back, as it would from a window manager.
    if (owner && owner->window()->isVisible())
        owner->window()->activateWindow();
}

bool TPage::Close()
{
    return close();
}

void TPage::FormShow() {}

void TPage::FormClose(TCloseAction&) {}

void TPage::place()
{
    // Both places are the primary monitor's, wherever it lies on the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    if (m_description.placement == TPlacement::Fixed) {
        move(area.topLeft() + m_description.fixedPos);
        return;
    }
    if (m_placedOnce) {
        move(m_lastPos);
        return;
    }
    m_placedOnce = true;
    // Half of what the window leaves free, rounded down, as the classic
    // screen-centre placement has it; QStyle::alignedRect halves the screen
    // and the window separately and lands one pixel further for odd sizes.
    move(area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
}

void TPage::showEvent(QShowEvent* event)
{
    // Every button exists by the first show.
    if (!m_buttonsWatched) {
        for (QAbstractButton* button : findChildren<QAbstractButton*>())
            button->installEventFilter(this);
        m_buttonsWatched = true;
    }
    // The application's entry stands for every window on the task bar;
    // the window manager forgets the state whenever a window is hidden.
    if (TApplicationWindow* application = TApplicationWindow::instance()) {
        application->ensureShown();
        X11Window::setSkipTaskbar(windowHandle());
        X11Window::clearIconicHint(windowHandle());
    }
    X11Window::setNoCompositorShadow(windowHandle());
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
    TCloseAction action = TCloseAction::Hide;
    FormClose(action);
    if (action == TCloseAction::None) {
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

void TPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // Every page is fixed-size: a request to fill the screen, from the
        // window manager's menu or a key it binds, is taken back at once.
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        });
    }
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        TApplicationWindow::instance()) {
        // Minimised by the window manager: the application goes as a whole,
        // and this window is not left iconic.
        QTimer::singleShot(0, this, [this] {
            if (!(windowState() & Qt::WindowMinimized))
                return;
            setWindowState(windowState() & ~Qt::WindowMinimized);
            X11Window::clearIconicHint(windowHandle());
            if (TApplicationWindow* application = TApplicationWindow::instance())
                application->minimize();
        });
    }
    if (event->type() == QEvent::WindowTitleChange && m_frame)
        m_frame->update();
    QDialog::changeEvent(event);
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
