#pragma once

#include <QFont>
#include <QProxyStyle>

// How every text of the program is drawn: without smoothing, as the period's
// screens drew it, and each character as its own glyph, so that no ligature
// or other optional feature of a font changes what was written or typed.
inline constexpr QFont::StyleStrategy ClassicTextStrategy =
    QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping);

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
