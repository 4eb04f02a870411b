// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TClassicStyle.h"

#include "widgets/Caption.h"

#include <QHash>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <cmath>

int wholePixelRatio(const QPainter* painter)
{
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    if (!device)
        return 1;
    const qreal ratio = device->devicePixelRatioF();
    const int whole = qRound(ratio);
    const QTransform& world = painter->worldTransform();
    if (whole <= 1 || !qFuzzyCompare(ratio, qreal(whole)) || world.type() > QTransform::TxTranslate ||
        world.dx() != qRound(world.dx()) || world.dy() != qRound(world.dy()))
        return 1;
    return whole;
}

void paintInPagePixels(QPainter* painter, const QRect& rect, const std::function<void(QPainter*)>& paint)
{
    if (wholePixelRatio(painter) == 1 || rect.isEmpty()) {
        paint(painter);
        return;
    }
    QImage canvas(rect.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter into(&canvas);
        into.translate(-rect.topLeft());
        into.setRenderHints(painter->renderHints());
        into.setFont(painter->font());
        into.setPen(painter->pen());
        into.setBrush(painter->brush());
        into.setBrushOrigin(painter->brushOrigin());
        into.setBackground(painter->background());
        into.setBackgroundMode(painter->backgroundMode());
        into.setLayoutDirection(painter->layoutDirection());
        paint(&into);
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(rect.topLeft(), canvas);
    painter->restore();
}

namespace {

// The parts of controls that are lines and bevels, drawn in page pixels.
bool isDrawnInPagePixels(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_Frame:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_FrameButtonTool:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonTool:
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_FrameFocusRect:
    case QStyle::PE_FrameMenu:
    case QStyle::PE_PanelMenu:
    case QStyle::PE_FrameWindow:
    case QStyle::PE_FrameGroupBox:
    case QStyle::PE_FrameStatusBarItem:
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorArrowUp:
    case QStyle::PE_IndicatorArrowDown:
    case QStyle::PE_IndicatorArrowLeft:
    case QStyle::PE_IndicatorArrowRight:
    case QStyle::PE_IndicatorHeaderArrow:
    case QStyle::PE_IndicatorProgressChunk:
        return true;
    default:
        return false;
    }
}

bool isDrawnInPagePixels(QStyle::ControlElement element, const QStyleOption* option)
{
    switch (element) {
    case QStyle::CE_ShapedFrame:
    case QStyle::CE_ScrollBarAddLine:
    case QStyle::CE_ScrollBarSubLine:
    case QStyle::CE_ScrollBarAddPage:
    case QStyle::CE_ScrollBarSubPage:
    case QStyle::CE_ScrollBarSlider:
    case QStyle::CE_ScrollBarFirst:
    case QStyle::CE_ScrollBarLast:
    case QStyle::CE_ProgressBarGroove:
    case QStyle::CE_ProgressBarContents:
    case QStyle::CE_HeaderSection:
    case QStyle::CE_HeaderEmptyArea:
        return true;
    case QStyle::CE_MenuItem: {
        // A separator is nothing but its two lines; items keep their text
        // at the screen's own resolution.
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        return item && item->menuItemType == QStyleOptionMenuItem::Separator;
    }
    default:
        return false;
    }
}

// How far a text laid out in `rect` lies off the page's pixel grid, where
// the painter's device enlarges it by a whole factor: left to the next
// whole pixel at a half, up or down to the nearest one.
QPointF pagePixelShift(const QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    if (text.isEmpty())
        return {};
    const QRectF laid = QFontMetricsF(painter->font()).boundingRect(QRectF(rect), flags, text);
    // A text centred between two rows goes to the upper one, as the period's
    // text and the pictures' painted copies are centred, at every scale.
    QPointF shift(0, std::floor(laid.top()) - laid.top());
    if (wholePixelRatio(painter) == 1) {
        // Unless the painter has been moved off the grid for it already.
        const qreal dy = painter->worldTransform().dy();
        return dy == qRound(dy) ? shift : QPointF();
    }
    // Centred lines of several each have their own place.
    if (!(flags & Qt::TextWordWrap) && !text.contains(QLatin1Char('\n')))
        shift.setX(std::ceil(laid.left() - 0.5) - laid.left());
    return shift;
}

// The caption with its marking "&" left out and each "&&" kept, so that it
// is drawn the same but for the underline.
QString withoutMarking(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size() &&
            caption.at(i + 1) == QLatin1Char('&')) {
            plain += QLatin1String("&&");
            ++i;
        } else if (caption.at(i) != QLatin1Char('&')) {
            plain += caption.at(i);
        }
    }
    return plain;
}

bool hasAccelerator(const QStyleOptionMenuItem* item)
{
    return readCaption(item->text.section(QLatin1Char('\t'), 0, 0)).accelerator >= 0;
}

} // namespace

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

void TClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (option && isDrawnInPagePixels(element)) {
        paintInPagePixels(painter, option->rect, [&](QPainter* canvas) {
            QProxyStyle::drawPrimitive(element, option, canvas, widget);
        });
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_PushButtonBevel && button && !(button->features & QStyleOptionButton::Flat)) {
        paintInPagePixels(painter, button->rect, [&](QPainter* canvas) { drawButtonBevel(button, canvas); });
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::DefaultItem) {
        // The default item is bold as a whole, its key too, as the period's
        // menus draw it; the base style makes only its text bold.
        QStyleOptionMenuItem bold = *item;
        bold.menuItemType = QStyleOptionMenuItem::Normal;
        bold.font.setBold(true);
        painter->save();
        painter->setFont(bold.font);
        drawMenuItem(&bold, painter, widget);
        painter->restore();
        return;
    }
    if (element == CE_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator) {
        drawMenuItem(item, painter, widget);
        return;
    }
    if (option && isDrawnInPagePixels(element, option)) {
        paintInPagePixels(painter, option->rect, [&](QPainter* canvas) {
            QProxyStyle::drawControl(element, option, canvas, widget);
        });
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TClassicStyle::drawMenuItem(const QStyleOptionMenuItem* item, QPainter* painter,
                                 const QWidget* widget) const
{
    if (!hasAccelerator(item)) {
        QProxyStyle::drawControl(CE_MenuItem, item, painter, widget);
        return;
    }
    // The font engine underlines the bitmap page font two pixels thick: the
    // item is drawn with and without its underline, and of what the
    // underline adds only the top row (at the screen's scale, that many
    // pixels) of each colour is kept, which is the period's one-pixel line.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    auto drawn = [&](const QString& text) {
        QImage image((QSizeF(item->rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QStyleOptionMenuItem copy = *item;
        copy.rect.moveTopLeft(QPoint(0, 0));
        copy.text = text;
        QPainter into(&image);
        into.setFont(painter->font());
        QProxyStyle::drawControl(CE_MenuItem, &copy, &into, widget);
        return image;
    };
    const QImage marked = drawn(item->text);
    QImage plain = drawn(withoutMarking(item->text));
    const int rows = qMax(1, qRound(ratio));
    QHash<QRgb, int> firstRow;
    for (int y = 0; y < marked.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(marked.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(plain.scanLine(y));
        for (int x = 0; x < marked.width(); ++x) {
            if (from[x] == to[x])
                continue;
            const int top = firstRow.value(from[x], y);
            firstRow.insert(from[x], top);
            if (y < top + rows)
                to[x] = from[x];
        }
    }
    painter->drawImage(item->rect.topLeft(), plain);
}

void TClassicStyle::drawButtonBevel(const QStyleOptionButton* button, QPainter* painter) const
{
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
    // A text centred between two page pixels is drawn at one pixel per
    // pixel on the pixel to the left and the one below; a scaled screen
    // would draw it between two of its own. It is put where the page puts it.
    const QPointF shift = pagePixelShift(painter, rect, flags, text);
    if (!shift.isNull()) {
        painter->save();
        painter->translate(shift);
        drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        painter->restore();
        return;
    }
    const Caption shown = readCaption(text);
    const qsizetype letter =
        (flags & Qt::TextShowMnemonic) && !(flags & Qt::TextHideMnemonic) && !text.contains(QLatin1Char('\n'))
            ? shown.accelerator
            : -1;
    if (letter < 0) {
        drawEtchedItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // The font engine underlines the bitmap page font two pixels thick; the
    // period's underline is one pixel, on the row below the baseline and as
    // wide as the letter's cell.
    const QColor pen = painter->pen().color();
    const int plain = (flags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic;
    drawEtchedItemText(painter, rect, plain, palette, enabled, text, textRole);
    const QFontMetrics metrics(painter->font());
    // Where the text's cell starts: laid out to the fraction of a pixel, and
    // drawn from the pixel at or before that, as the glyphs are.
    const QRectF laid = painter->boundingRect(QRectF(rect), plain, text);
    const QTransform& world = painter->worldTransform();
    const qreal left = std::floor(laid.left() + world.dx() + 1e-6) - world.dx();
    const qreal top = std::floor(laid.top() + world.dy() + 1e-6) - world.dy();
    const QRectF line(left + metrics.horizontalAdvance(shown.text.left(letter)), top + metrics.ascent() + 1,
                      metrics.horizontalAdvance(shown.text.mid(letter, 1)), 1);
    if (enabled) {
        painter->fillRect(line, textRole == QPalette::NoRole ? pen : palette.color(textRole));
        return;
    }
    const QPalette::ColorRole role = textRole == QPalette::NoRole ? QPalette::WindowText : textRole;
    painter->fillRect(line.translated(1, 1), palette.color(QPalette::Disabled, QPalette::Light));
    painter->fillRect(line, palette.color(QPalette::Disabled, role));
}

void TClassicStyle::drawEtchedItemText(QPainter* painter, const QRect& rect, int flags,
                                       const QPalette& palette, bool enabled, const QString& text,
                                       QPalette::ColorRole textRole) const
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
