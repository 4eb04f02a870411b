#include "widgets/TClassicStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

TClassicStyle::TClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{
    setObjectName(QStringLiteral("classic"));
}

QPalette TClassicStyle::standardPalette() const
{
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

void TClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::DefaultItem) {
        // The default item is bold as a whole, its key too, as the period's
        // menus draw it; the base style makes only its text bold.
        QStyleOptionMenuItem bold = *item;
        bold.menuItemType = QStyleOptionMenuItem::Normal;
        bold.font.setBold(true);
        painter->save();
        painter->setFont(bold.font);
        QProxyStyle::drawControl(element, &bold, painter, widget);
        painter->restore();
        return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonBevel || !button || (button->features & QStyleOptionButton::Flat)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The default button wears a black frame on its own outer edge; pressed,
    // it shows a flat grey frame inside it instead of the bevel.
    QRect rect = button->rect;
    const bool sunken = button->state & (State_Sunken | State_On);
    const QBrush fill = button->palette.brush(QPalette::Button);
    if (button->features & QStyleOptionButton::DefaultButton) {
        painter->fillRect(rect, fill);
        painter->setPen(button->palette.color(QPalette::WindowText));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        rect.adjust(1, 1, -1, -1);
        if (sunken) {
            painter->setPen(button->palette.color(QPalette::Dark));
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
            return;
        }
    }
    qDrawWinButton(painter, rect, button->palette, sunken, &fill);
}

int TClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // The base style keeps a face-coloured ring around every button of a
    // dialog for the default frame; the period's buttons draw that frame on
    // their own outer edge, so a button fills exactly its rectangle.
    if (metric == PM_ButtonDefaultIndicator)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void TClassicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                 bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    if (enabled) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // Disabled text is etched: a white copy one pixel down and right, the
    // grey text over it. The base style draws with the palette's current
    // group, which for a disabled control is the disabled one, so each copy
    // gets its colour in every group.
    QPalette etched = palette;
    const QPalette::ColorRole role = textRole == QPalette::NoRole ? QPalette::WindowText : textRole;
    etched.setColor(role, palette.color(QPalette::Disabled, QPalette::Light));
    QProxyStyle::drawItemText(painter, rect.translated(1, 1), flags, etched, true, text, role);
    etched.setColor(role, palette.color(QPalette::Disabled, role));
    QProxyStyle::drawItemText(painter, rect, flags, etched, true, text, role);
}
