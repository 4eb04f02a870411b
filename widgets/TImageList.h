// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSize>

class QImage;

// A list of equally sized images that controls refer to by index.
class TImageList final : public QObject {
    Q_OBJECT

public:
    TImageList(QObject* parent, const QString& name, QSize imageSize);

    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    QSize imageSize() const { return m_size; }
    int count() const { return m_images.size(); }

    // Adds an opaque image; returns its index.
    int add(const QImage& image);
    // Adds an image whose pixels of maskColor are left undrawn.
    int addMasked(const QImage& image, const QColor& maskColor);

    // The image at index, or a null pixmap for an index out of range.
    QPixmap pixmap(int index) const;
    QIcon icon(int index) const;

private:
    QSize m_size;
    QList<QPixmap> m_images;
};
