// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

// Keeps the full caption apart from the part that is drawn. prepare() cuts the drawn text from the
// caption whenever the caption, font or size changes, and paintEvent() hands that text to the
// style.
TLabel::TLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setCaption(caption);
}

void TLabel::setCaption(const QString& caption)
{
    // An empty caption equals the initial one, so the second test lets the first call through to
    // prepare().
    if (m_caption == caption && !m_drawn.isNull())
        return;
    m_caption = caption;
    prepare();
}

void TLabel::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void TLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        prepare();
    QWidget::changeEvent(event);
}

void TLabel::resizeEvent(QResizeEvent* event)
{
    prepare();
    QWidget::resizeEvent(event);
}

void TLabel::prepare()
{
    // A caption can be anything the user typed, a megabyte long. Only what
    // fits the fixed rectangle is ever visible, so only that is laid out.
    const QFontMetrics metrics(font());
    // The extra line covers one that shows only in part: a height of 40 with lines of 13 gives 3 +
    // 1 = 4. The inner qMax prevents a division by zero.
    const int maxLines = qMax(1, height() / qMax(1, metrics.height()) + 1);
    const int maxChars = 2 * (width() + 1);

    QString text = m_caption;
    // Pairs go first; otherwise "\r\n" would become two breaks and leave a blank line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    qsizetype start = 0;
    while (lines.size() < maxLines) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        // A length of -1 takes everything up to the end of the text, for the last line.
        const QStringView line = QStringView(text).mid(start, end < 0 ? -1 : end - start);
        lines.append(line.left(maxChars).toString());
        if (end < 0)
            break;
        start = end + 1;
    }
    m_drawn = lines.join(QLatin1Char('\n'));
    update();
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    painter.setClipRect(rect());
    style()->drawItemText(&painter, rect(), flags, palette(), isEnabled(), m_drawn, QPalette::WindowText);
}
