// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TImage.h"

#include "widgets/ResourceData.h"
#include "widgets/TBitmap.h"

#include <QPainter>

// Shows a bitmap that is either handed over as an image or named as a resource and decoded late.
// Setters only record their value and call invalidate(); the next paint, through
// renderedPicture(), decodes the bitmap, resolves the transparent colour and caches the resulting
// pixmap until the next invalidate().
TImage::TImage(QWidget* parent, const QString& name, const QRect& geometry, const QString& resource)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    // Pictures are decoration: the controls laid over them take the input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!resource.isEmpty()) {
        m_resource = resource;
        invalidate();
    }
}

void TImage::setPicture(const QImage& picture)
{
    // Forgotten so that a null picture leaves the control empty instead of bringing the resource
    // back.
    m_resource.clear();
    m_picture = picture;
    invalidate();
}

const QImage& TImage::picture() const
{
    if (m_picture.isNull() && !m_resource.isEmpty())
        m_picture = loadBitmap(m_resource);
    return m_picture;
}

QColor TImage::pixelColor(QPoint point) const
{
    // Tries to read the one pixel from the resource's bytes first; only if that yields no valid
    // colour is the whole bitmap decoded and kept.
    if (m_picture.isNull() && !m_resource.isEmpty()) {
        const QColor colour = bitmapPixel(resourceData(m_resource), point);
        if (colour.isValid())
            return colour;
    }
    const QImage& image = picture();
    return image.valid(point) ? image.pixelColor(point) : QColor();
}

void TImage::setTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    invalidate();
}

QColor TImage::transparentColor() const
{
    // Resolved once: clearing the source makes later calls return the stored colour. If the source
    // picture was destroyed before this, the QPointer is null and the previous colour stands.
    if (m_colourSource) {
        m_transparentColor = m_colourSource->pixelColor(m_colourPixel);
        m_colourSource = nullptr;
    }
    return m_transparentColor;
}

void TImage::setTransparentColorFromPixel(QPoint point, const TImage* source)
{
    m_colourSource = source ? source : this;
    m_colourPixel = point;
    invalidate();
}

void TImage::invalidate()
{
    m_renderPending = true;
    m_rendered = QPixmap();
    update();
}

const QPixmap& TImage::renderedPicture() const
{
    if (!m_renderPending)
        return m_rendered;
    // Cleared before decoding, so a bitmap that fails to load is not tried again at every paint.
    m_renderPending = false;
    // Decoded here for the pixmap alone, unless it is kept already.
    const QImage source = m_picture.isNull() && !m_resource.isEmpty() ? loadBitmap(m_resource) : m_picture;
    const QColor key = transparentColor();
    if (source.isNull() || !m_transparent || !key.isValid()) {
        m_rendered = QPixmap::fromImage(source);
        return m_rendered;
    }
    m_rendered = QPixmap::fromImage(clearedColourKey(source, key));
    return m_rendered;
}

void TImage::paintEvent(QPaintEvent*)
{
    const QPixmap& rendered = renderedPicture();
    if (rendered.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, rendered);
}
