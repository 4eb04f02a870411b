// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QProxyStyle>

#include <functional>

class QStyleOptionButton;
class QStyleOptionMenuItem;

// How every text of the program is drawn: without smoothing, as the period's
// screens drew it, and each character as its own glyph, so that no ligature
// or other optional feature of a font changes what was written or typed.
inline constexpr QFont::StyleStrategy ClassicTextStrategy =
    QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping);

// The whole factor by which the painter's device enlarges what it is given,
// or 1 where it does not enlarge it by a whole factor, or the painter is
// turned or scaled itself.
int wholePixelRatio(const QPainter* painter);

// Runs `paint` on a canvas of one pixel for each pixel of `rect` and draws
// the result enlarged, each pixel a hard-edged block, where the painter's
// device has a whole factor above 1; elsewhere runs it on the painter
// itself. Every line drawn so is a block of the factor's width on the
// page's grid, as the window frame is: a scaled screen shows one
// enlargement of the 100 % drawing.
void paintInPagePixels(QPainter* painter, const QRect& rect, const std::function<void(QPainter*)>& paint);

// Qt's classic "Windows" style with the colours of the period's standard
// scheme and the pixel faults of its push buttons mended.
class TClassicStyle final : public QProxyStyle {
    Q_OBJECT

public:
    TClassicStyle();

    QPalette standardPalette() const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    void drawButtonBevel(const QStyleOptionButton* button, QPainter* painter) const;
    void drawMenuItem(const QStyleOptionMenuItem* item, QPainter* painter, const QWidget* widget) const;
    void drawEtchedItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                            bool enabled, const QString& text, QPalette::ColorRole textRole) const;
};
