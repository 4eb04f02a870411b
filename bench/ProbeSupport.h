// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QEvent;

// Shared by the two measured programs, so that both report alike.

// CLOCK_MONOTONIC in nanoseconds: the clock the driver reads at spawn.
qint64 monotonicNs();

// Writes "key value" and flushes, so the driver sees it at once.
void report(const char* key, qint64 value);

// A "VmHWM:"-style field of /proc/self/status in kB, -1 when absent.
qint64 statusKb(const char* field);

// Peak and current resident memory, the latter split into private memory
// and mapped files ("hwm_kb", "anon_kb", "file_kb").
void reportMemory();

// "window/child/grandchild" by object names (class names where unnamed).
QString objectPath(const QObject* object);

// Runs a callback once, when the watched window's first frame has been
// painted and handed to the platform: queued behind the first paint event,
// so it runs after that paint and its flush have finished.
class FrameWatch final : public QObject {
    Q_OBJECT

public:
    static void onFirstFrame(QObject* window, std::function<void()> callback);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameWatch(QObject* window, std::function<void()> callback);

    std::function<void()> m_callback;
};

// Runs a callback whenever the watched widget is shown by the program (not
// by a restore from the task bar).
class ShowWatch final : public QObject {
    Q_OBJECT

public:
    static void onShow(QObject* widget, std::function<void()> callback);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShowWatch(QObject* widget, std::function<void()> callback);

    std::function<void()> m_callback;
};
