// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

// The application-wide title: the name the task bar shows. It follows the
// caption of the page shown last and is shown as the icon text of the pages.
class ApplicationTitle final : public QObject {
    Q_OBJECT

public:
    explicit ApplicationTitle(QObject* parent = nullptr);

    QString text() const { return m_text; }
    void set(const QString& text);

signals:
    void changed(const QString& text);

private:
    QString m_text;
};
