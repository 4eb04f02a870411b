// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QWindow>

class QWidget;

// The application's own window, as the classic application object has one:
// it owns the program's single task-bar entry and never shows anything
// itself. Its title and icon name are the application title; a close
// request on the entry is passed on (closeRequested) rather than obeyed;
// activating the entry brings the shown windows to the front; minimising it
// takes every shown window off the screen, and restoring it brings exactly
// those back. The setup windows leave the task bar and the pager to it.
//
// It exists only on X11, where a window can own a task-bar entry without
// showing anything; instance() is null elsewhere.
class TApplicationWindow final : public QWindow {
    Q_OBJECT

public:
    TApplicationWindow();
    ~TApplicationWindow() override;

    // The application's window while one exists.
    static TApplicationWindow* instance();
    // Whether the platform has room for one.
    static bool isSupported();

    // The title on the task-bar entry, as window name and icon name.
    void setApplicationTitle(const QString& title);

    // Shows the entry, if it is not shown yet.
    void ensureShown();

    bool isMinimized() const { return m_minimized; }
    // Takes every shown window off the screen and minimises the entry.
    void minimize();
    // Brings back the windows minimize() took away, and the focus with them.
    void restore();
    // A window shown while the application is minimised waits for the restore.
    void adopt(QWidget* window);
    // The shown windows to the front, a modal one on top and active.
    void activateShownWindows();

signals:
    // The Close command of the task-bar entry.
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void followState(Qt::WindowState state);

    bool m_minimized = false;
    QList<QPointer<QWidget>> m_withdrawn;
};
