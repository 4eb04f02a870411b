#include "app/ApplicationTitle.h"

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
