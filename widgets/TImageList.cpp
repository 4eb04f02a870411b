// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TImageList.h"

#include "widgets/TBitmap.h"

#include <QImage>

// Turns each added image into a pixmap at once and appends it, so the returned index stays valid:
// nothing is ever removed or reordered.
TImageList::TImageList(QObject* parent, const QString& name, QSize imageSize)
    : QObject(parent)
    , m_size(imageSize)
{
    setObjectName(name);
}

int TImageList::add(const QImage& image)
{
    // This format has no alpha channel, so the stored image is fully opaque.
    m_images.append(QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32)));
    return m_images.size() - 1;
}

int TImageList::addMasked(const QImage& image, const QColor& maskColor)
{
    m_images.append(QPixmap::fromImage(clearedColourKey(image, maskColor)));
    return m_images.size() - 1;
}

QPixmap TImageList::pixmap(int index) const
{
    // value() returns a default-constructed pixmap for a negative or too large index, where at()
    // would assert.
    return m_images.value(index);
}

QIcon TImageList::icon(int index) const
{
    const QPixmap image = pixmap(index);
    return image.isNull() ? QIcon() : QIcon(image);
}
