// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

// A picture control: draws its bitmap unscaled from its top-left corner,
// clipped to the control. With Transparent set, every pixel of
// TransparentColor is left undrawn so that the page shows through.
class TImage final : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent, const QString& name, const QRect& geometry,
                    const QString& resource = {});

    void setPicture(const QImage& picture);
    // The bitmap, decoded. A control made from a resource decodes it only
    // when asked, or for a moment when it is first painted.
    const QImage& picture() const;
    QColor pixelColor(QPoint point) const;

    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    QColor transparentColor() const;
    // The transparent colour is the colour of one pixel of a picture (this
    // one unless another is given), read when it is first needed: reading
    // it touches the bitmap, which a hidden page need not do.
    void setTransparentColorFromPixel(QPoint point, const TImage* source = nullptr);

    // What the control paints: the bitmap with its transparent pixels cleared.
    const QPixmap& renderedPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void invalidate();

    // A picture from a resource is left in the program image until it is
    // painted, and then kept only as the pixmap: most pages stay hidden for
    // most of the run, and a decoded copy beside the pixmap would be waste.
    QString m_resource;
    mutable QImage m_picture;
    // Made on first use: a page creates its picture and then sets it up.
    mutable QPixmap m_rendered;
    mutable bool m_renderPending = false;
    bool m_transparent = false;
    mutable QColor m_transparentColor;
    // Where TransparentColor comes from while it is still to be read.
    mutable QPointer<const TImage> m_colourSource;
    QPoint m_colourPixel;
};
