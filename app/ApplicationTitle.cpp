// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ApplicationTitle.h"

// Holds one title string and emits changed only when set() receives a different text, so setting
// the same title again notifies nobody.
ApplicationTitle::ApplicationTitle(QObject* parent)
    : QObject(parent)
    , m_text(QStringLiteral("Telvaro Brevix 2000"))
{}

void ApplicationTitle::set(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit changed(m_text);
}
