#pragma once

#include <QProxyStyle>

// Qt's classic "Windows" style with the colours of the period's standard
// scheme and the pixel faults of its push buttons mended.
class TClassicStyle final : public QProxyStyle {
    Q_OBJECT

public:
    TClassicStyle();

    QPalette standardPalette() const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
