#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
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
    const QImage& picture() const { return m_picture; }

    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    QColor TransparentColor() const { return m_transparentColor; }
    void setTransparentColor(const QColor& color);

    // What the control paints: the bitmap with its transparent pixels cleared.
    const QPixmap& renderedPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void invalidate();

    QImage m_picture;
    // Made on first use: a page creates its picture and then sets it up, and
    // most pages stay hidden for most of the run.
    mutable QPixmap m_rendered;
    mutable bool m_renderPending = false;
    bool m_transparent = false;
    QColor m_transparentColor;
};
