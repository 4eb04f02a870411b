#include "widgets/TClassicStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

TClassicStyle::TClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {
    setObjectName(QStringLiteral("classic"));
}

QPalette TClassicStyle::standardPalette() const {
    const QColor face(212, 208, 200);
    const QColor white(255, 255, 255);
    const QColor shadow(128, 128, 128);
    const QColor dark(64, 64, 64);
    QPalette palette(Qt::black, face, white, shadow, shadow, Qt::black, white, white, face);
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Shadow, dark);
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::PlaceholderText, shadow);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, shadow);
    palette.setColor(QPalette::Disabled, QPalette::Light, white);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, shadow);
    return palette;
}

void TClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
}

int TClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int TClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
