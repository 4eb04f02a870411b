#include "widgets/TImageList.h"

#include <QImage>

TImageList::TImageList(QObject* parent, const QString& name, QSize imageSize)
    : QObject(parent)
    , m_size(imageSize)
{
    setObjectName(name);
}

int TImageList::Add(const QImage& image)
{
    m_images.append(QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32)));
    return m_images.size() - 1;
}

int TImageList::AddMasked(const QImage& image, const QColor& maskColor)
{
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = maskColor.rgb() | 0xff000000u;
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
        }
    }
    m_images.append(QPixmap::fromImage(masked));
    return m_images.size() - 1;
}

QPixmap TImageList::pixmap(int index) const
{
    return m_images.value(index);
}

QIcon TImageList::icon(int index) const
{
    const QPixmap image = pixmap(index);
    return image.isNull() ? QIcon() : QIcon(image);
}
