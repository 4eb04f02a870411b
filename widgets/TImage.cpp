#include "widgets/TImage.h"

#include "widgets/TBitmap.h"

#include <QPainter>

TImage::TImage(QWidget* parent, const QString& name, const QRect& geometry, const QString& resource)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    // Pictures are decoration: the controls laid over them take the input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!resource.isEmpty())
        setPicture(LoadBitmap(resource));
}

void TImage::setPicture(const QImage& picture)
{
    m_picture = picture;
    invalidate();
}

void TImage::setTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    invalidate();
}

void TImage::setTransparentColor(const QColor& color)
{
    if (m_transparentColor == color)
        return;
    m_transparentColor = color;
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
    m_renderPending = false;
    if (m_picture.isNull() || !m_transparent || !m_transparentColor.isValid()) {
        m_rendered = QPixmap::fromImage(m_picture);
        return m_rendered;
    }
    const QRgb key = m_transparentColor.rgb() | 0xff000000u;
    QImage image;
    if (m_picture.format() == QImage::Format_Indexed8) {
        // A palette picture: clearing the key's palette entries clears
        // every pixel of that colour.
        image = m_picture;
        QList<QRgb> colours = image.colorTable();
        for (QRgb& colour : colours) {
            if ((colour | 0xff000000u) == key)
                colour = 0;
        }
        image.setColorTable(colours);
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        image = m_picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int width = image.width();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                if ((line[x] | 0xff000000u) == key)
                    line[x] = 0;
            }
        }
    }
    m_rendered = QPixmap::fromImage(std::move(image));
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
