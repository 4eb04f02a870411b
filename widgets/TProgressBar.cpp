// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TProgressBar.h"

#include "widgets/TClassicStyle.h"

#include <QPainter>
#include <qdrawutil.h>

TProgressBar::TProgressBar(QWidget* parent, const QString& name, const QRect& geometry)
    : QProgressBar(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setTextVisible(false);
    // The base class repaints only for a change it thinks visible in its own
    // chunked drawing, which this one replaces: every new position is drawn.
    connect(this, &QProgressBar::valueChanged, this, qOverload<>(&QWidget::update));
}

QRect TProgressBar::fillArea() const
{
    // One pixel of frame and one of the face colour round the fill.
    return rect().adjusted(2, 2, -2, -2);
}

void TProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // In page pixels, so that a scaled screen shows the sunken edge and the
    // fill in blocks of its factor.
    paintInPagePixels(&painter, rect(), [this](QPainter* canvas) { paintBar(*canvas); });
}

void TProgressBar::paintBar(QPainter& painter)
{
    qDrawShadePanel(&painter, rect(), palette(), true, 1, &palette().brush(QPalette::Window));

    const qint64 span = qint64(maximum()) - minimum();
    const qint64 done = qint64(value()) - minimum();
    if (span <= 0 || done <= 0)
        return;
    const QRect area = fillArea();
    const int width = int(qMin<qint64>(area.width(), area.width() * done / span));
    QRect fill(area.left(), area.top(), width, area.height());
    if (layoutDirection() == Qt::RightToLeft)
        fill.moveRight(area.right());
    painter.fillRect(fill, palette().brush(QPalette::Highlight));
}
