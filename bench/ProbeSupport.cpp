// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProbeSupport.h"

#include <QEvent>
#include <QFile>
#include <QMetaObject>

#include <cstdio>
#include <ctime>

// Supplies the probes with clock readings, flushed key-value lines, memory figures and object
// paths, and with two event filters that call back on a window's first paint or on a widget's
// shows. Both filters are children of the object they watch, so they are destroyed with it.
qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void report(const char* key, qint64 value)
{
    std::printf("%s %lld\n", key, static_cast<long long>(value));
    std::fflush(stdout);
}

qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key(field);
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmHWM:   51200 kB" loses its key, is trimmed to "51200 kB" and yields 51200.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void reportMemory()
{
    report("hwm_kb", statusKb("VmHWM:"));
    report("anon_kb", statusKb("RssAnon:"));
    report("file_kb", statusKb("RssFile:") + statusKb("RssShmem:"));
}

QString objectPath(const QObject* object)
{
    QString path;
    for (; object; object = object->parent()) {
        const QString name = object->objectName().isEmpty()
                                 ? QString::fromLatin1(object->metaObject()->className())
                                 : object->objectName();
        // The walk goes from the object up to its root, so each name is put in front; a null
        // object gives an empty path.
        path = path.isEmpty() ? name : name + QLatin1Char('/') + path;
    }
    return path;
}

FrameWatch::FrameWatch(QObject* window, std::function<void()> callback)
    : QObject(window)
    , m_callback(std::move(callback))
{
    window->installEventFilter(this);
}

void FrameWatch::onFirstFrame(QObject* window, std::function<void()> callback)
{
    new FrameWatch(window, std::move(callback));
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // Removed before queuing, so that a second paint cannot queue the callback again.
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_callback();
                // Deferred, because this function object is still running on behalf of the watch.
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    // False lets the event go on to the window, which still has to paint.
    return false;
}

ShowWatch::ShowWatch(QObject* widget, std::function<void()> callback)
    : QObject(widget)
    , m_callback(std::move(callback))
{
    widget->installEventFilter(this);
}

void ShowWatch::onShow(QObject* widget, std::function<void()> callback)
{
    if (widget)
        new ShowWatch(widget, std::move(callback));
}

bool ShowWatch::eventFilter(QObject*, QEvent* event)
{
    // The filter stays installed, so the callback runs at each such show, before the widget
    // handles the event itself.
    if (event->type() == QEvent::Show && !event->spontaneous())
        m_callback();
    return false;
}
