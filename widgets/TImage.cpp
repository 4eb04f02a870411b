#include "widgets/TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent, const QString& name, const QRect& geometry, const QString& resource)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    // Pictures are decoration: the controls laid over them take the input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!resource.isEmpty())
        setPicture(QImage(resource));
}

void TImage::setPicture(const QImage& picture) {
    m_picture = picture;
    render();
}

void TImage::setTransparent(bool transparent) {
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    render();
}

void TImage::setTransparentColor(const QColor& color) {
    if (m_transparentColor == color)
        return;
    m_transparentColor = color;
    render();
}

void TImage::render() {
    if (m_picture.isNull()) {
        m_rendered = QPixmap();
    } else if (!m_transparent || !m_transparentColor.isValid()) {
        m_rendered = QPixmap::fromImage(m_picture);
    } else {
        QImage image = m_picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = m_transparentColor.rgb() | 0xff000000u;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((line[x] | 0xff000000u) == key)
                    line[x] = 0;
            }
        }
        m_rendered = QPixmap::fromImage(image);
    }
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (m_rendered.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_rendered);
}
