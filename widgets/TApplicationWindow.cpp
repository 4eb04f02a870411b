// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TApplicationWindow.h"

#include "widgets/X11Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

TApplicationWindow* current = nullptr;

// The program's shown top-level windows, those under a modal one first.
QList<QWidget*> shownWindows()
{
    QList<QWidget*> windows;
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget == modal)
            continue;
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        windows.append(widget);
    }
    if (modal && modal->isVisible())
        windows.append(modal);
    return windows;
}

} // namespace

TApplicationWindow::TApplicationWindow()
{
    setObjectName(QStringLiteral("applicationWindow"));
    setFlags(Qt::Window | Qt::FramelessWindowHint);
    // One pixel at the middle of the primary screen, with a shape that holds
    // none of it: the window is on the screen for the window manager and
    // the task bar, and shows and catches nothing.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint middle = screen ? screen->geometry().center() : QPoint();
    setGeometry(QRect(middle, QSize(1, 1)));
    setMask(QRegion(1, 1, 1, 1));
    setIcon(QGuiApplication::windowIcon());
    // Nothing of it is drawn; with an alpha channel no compositor casts a
    // shadow for it either.
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    connect(this, &QWindow::windowStateChanged, this, &TApplicationWindow::followState);
    current = this;
}

TApplicationWindow::~TApplicationWindow()
{
    if (current == this)
        current = nullptr;
}

TApplicationWindow* TApplicationWindow::instance()
{
    return current;
}

bool TApplicationWindow::isSupported()
{
    return X11Window::isAvailable();
}

void TApplicationWindow::setApplicationTitle(const QString& title)
{
    setTitle(title);
    X11Window::setIconName(this, title);
}

void TApplicationWindow::ensureShown()
{
    if (isVisible())
        return;
    create();
    X11Window::setIconName(this, title());
    X11Window::setNoCompositorShadow(this);
    show();
}

void TApplicationWindow::minimize()
{
    if (m_minimized)
        return;
    m_minimized = true;
    for (QWidget* window : shownWindows()) {
        m_withdrawn.append(window);
        X11Window::withdraw(window->windowHandle());
    }
    if (!(windowStates() & Qt::WindowMinimized))
        showMinimized();
}

void TApplicationWindow::adopt(QWidget* window)
{
    if (!m_minimized || !window)
        return;
    if (!m_withdrawn.contains(window))
        m_withdrawn.append(window);
    X11Window::withdraw(window->windowHandle());
}

void TApplicationWindow::restore()
{
    if (!m_minimized)
        return;
    m_minimized = false;
    if (windowStates() & Qt::WindowMinimized)
        showNormal();
    const QList<QPointer<QWidget>> withdrawn = std::exchange(m_withdrawn, {});
    for (const QPointer<QWidget>& window : withdrawn) {
        if (window && window->isVisible())
            X11Window::map(window->windowHandle());
    }
    activateShownWindows();
}

void TApplicationWindow::activateShownWindows()
{
    // The entry takes the focus while it is minimised too; only its restore
    // brings the windows back.
    if (m_minimized)
        return;
    const QList<QWidget*> windows = shownWindows();
    for (QWidget* window : windows)
        window->raise();
    if (!windows.isEmpty())
        windows.last()->activateWindow();
}

void TApplicationWindow::followState(Qt::WindowState state)
{
    // The window manager minimises and restores the entry too (a click on
    // it, its menu, a key it binds).
    if (state & Qt::WindowMinimized)
        minimize();
    else
        restore();
}

bool TApplicationWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        // The task bar's Close is a request for the application, which the
        // program answers; the window itself stays.
        event->ignore();
        emit closeRequested();
        return true;
    }
    return QWindow::event(event);
}

void TApplicationWindow::focusInEvent(QFocusEvent* event)
{
    QWindow::focusInEvent(event);
    // The entry was activated: the window the user works in takes over.
    QTimer::singleShot(0, this, &TApplicationWindow::activateShownWindows);
}
