// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/TWindowFrame.h"

#include "widgets/X11Window.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>
#include <QWindow>

namespace {

// Glyphs of the caption boxes, one string a row, '#' for a black pixel, in
// the box's face; the pressed box shows them one pixel down and right.
const char* const CloseGlyph[] = {
    "##    ##", " ##  ## ", "  ####  ", "   ##   ", "  ####  ", " ##  ## ", "##    ##",
};
const char* const MinimizeGlyph[] = {"######", "######"};
const char* const MaximizeGlyph[] = {
    "#########", "#########", "#       #", "#       #", "#       #",
    "#       #", "#       #", "#       #", "#########",
};

template <std::size_t Rows>
void drawGlyph(QPainter& painter, const char* const (&rows)[Rows], QPoint at, const QColor& colour)
{
    for (std::size_t y = 0; y < Rows; ++y) {
        for (int x = 0; rows[y][x]; ++x) {
            if (rows[y][x] == '#')
                painter.fillRect(QRect(at.x() + x, at.y() + int(y), 1, 1), colour);
        }
    }
}

// Where a glyph sits in an unpressed box.
QPoint glyphOrigin(TCaptionButton::Kind kind)
{
    switch (kind) {
    case TCaptionButton::Kind::Close:
        return {4, 3};
    case TCaptionButton::Kind::Minimize:
        return {4, 9};
    case TCaptionButton::Kind::Maximize:
        return {3, 2};
    }
    return {};
}

QString accessibleNameOf(TCaptionButton::Kind kind)
{
    switch (kind) {
    case TCaptionButton::Kind::Close:
        return QStringLiteral("Закрыть");
    case TCaptionButton::Kind::Minimize:
        return QStringLiteral("Свернуть");
    case TCaptionButton::Kind::Maximize:
        return QStringLiteral("Развернуть");
    }
    return {};
}

// The colour a given share of the way from one end of the gradient to the other.
QColor blend(const QColor& from, const QColor& to, int step, int steps)
{
    if (steps <= 0)
        return from;
    auto mix = [&](int a, int b) { return a + ((b - a) * step + steps / 2) / steps; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

constexpr int KeyboardMoveStep = 8;

// The caption boxes lie right to left in the bar: the close box, a gap,
// then the maximise and minimise boxes side by side.
constexpr int BoxInsetRight = 1;  // from the bar's right end
constexpr int BoxInsetTop = 2;    // from the bar's top
constexpr int BoxGap = 2;         // between the close box and the others
constexpr int CaptionTextGap = 3; // between the caption's text and the boxes

QRect boxRect(const QRect& bar, TCaptionButton::Kind kind)
{
    constexpr int width = TCaptionButton::Size.width();
    int left = bar.right() + 1 - BoxInsetRight - width;
    if (kind != TCaptionButton::Kind::Close)
        left -= BoxGap + width;
    if (kind == TCaptionButton::Kind::Minimize)
        left -= width;
    return QRect(QPoint(left, bar.top() + BoxInsetTop), TCaptionButton::Size);
}

} // namespace

TCaptionButton::TCaptionButton(Kind kind, QWidget* parent)
    : QAbstractButton(parent)
    , m_kind(kind)
{
    setObjectName(kind == Kind::Close      ? QStringLiteral("captionClose")
                  : kind == Kind::Minimize ? QStringLiteral("captionMinimize")
                                           : QStringLiteral("captionMaximize"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(accessibleNameOf(kind));
    resize(sizeHint());
}

void TCaptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressed = isDown() && isEnabled();
    // The style's button bevel, raised or, while held, sunken; in the
    // active colours, since a box that does not work shows that by its
    // glyph alone.
    QStyleOptionButton bevel;
    bevel.initFrom(this);
    bevel.palette.setCurrentColorGroup(QPalette::Active);
    bevel.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &painter, this);
    const QPoint at = glyphOrigin(m_kind) + (pressed ? QPoint(1, 1) : QPoint(0, 0));
    auto draw = [&](QPoint origin, const QColor& colour) {
        switch (m_kind) {
        case Kind::Close:
            drawGlyph(painter, CloseGlyph, origin, colour);
            break;
        case Kind::Minimize:
            drawGlyph(painter, MinimizeGlyph, origin, colour);
            break;
        case Kind::Maximize:
            drawGlyph(painter, MaximizeGlyph, origin, colour);
            break;
        }
    };
    if (isEnabled()) {
        draw(at, palette().color(QPalette::Active, QPalette::ButtonText));
    } else {
        // A disabled glyph is engraved: white beneath, grey on top.
        draw(at + QPoint(1, 1), palette().color(QPalette::Light));
        draw(at, palette().color(QPalette::Dark));
    }
}

TWindowFrame::TWindowFrame(QWidget* window, TCaptionButtons buttons)
    : QWidget(window)
    , m_buttons(buttons)
{
    setObjectName(QStringLiteral("frame"));
    setFocusPolicy(Qt::NoFocus);

    if (buttons != TCaptionButtons::None) {
        m_close = new TCaptionButton(TCaptionButton::Kind::Close, this);
        connect(m_close, &QAbstractButton::clicked, this, &TWindowFrame::closeRequested);
    }
    if (buttons == TCaptionButtons::CloseMinimize) {
        m_minimize = new TCaptionButton(TCaptionButton::Kind::Minimize, this);
        m_maximize = new TCaptionButton(TCaptionButton::Kind::Maximize, this);
        // Every window is fixed-size: the box is there, but never works.
        m_maximize->setEnabled(false);
        connect(m_minimize, &QAbstractButton::clicked, this, &TWindowFrame::minimizeRequested);
    }

    if (hasSystemMenu()) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &TWindowFrame::popupSystemMenu);
    }
    lower();
}

QRect TWindowFrame::captionRect() const
{
    return QRect(Border, Border, width() - 2 * Border, CaptionHeight);
}

QRect TWindowFrame::iconRect() const
{
    const QRect bar = captionRect();
    return QRect(bar.left() + 2, bar.top() + 1, 16, 16);
}

QRect TWindowFrame::captionTextRect() const
{
    const QRect bar = captionRect();
    const int left = hasIcon() ? iconRect().right() + 4 : bar.left() + 3;
    int boxesLeft = bar.right() + 1;
    for (const TCaptionButton* box : {m_close, m_maximize, m_minimize}) {
        if (box)
            boxesLeft = qMin(boxesLeft, boxRect(bar, box->kind()).left());
    }
    return QRect(QPoint(left, bar.top()), QPoint(boxesLeft - CaptionTextGap, bar.bottom()));
}

QString TWindowFrame::shownCaption() const
{
    const int room = captionTextRect().width();
    const QFontMetrics metrics(captionFont());
    const QString caption = window()->windowTitle();
    if (metrics.horizontalAdvance(caption) <= room)
        return caption;
    // Cut as the classic caption is: as many characters as fit with three dots.
    const QString dots = QStringLiteral("...");
    QString cut = caption;
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut + dots) > room)
        cut.chop(1);
    return cut.isEmpty() && metrics.horizontalAdvance(dots) > room ? QString() : cut + dots;
}

QFont TWindowFrame::captionFont() const
{
    // The bold face of the page font, a face of its own whose glyphs are one
    // pixel bolder and one pixel wider apart than the regular ones.
    QFont font = window()->font();
    font.setBold(true);
    return font;
}

void TWindowFrame::fitWindow()
{
    setGeometry(window()->rect());
    layoutButtons();
}

void TWindowFrame::layoutButtons()
{
    const QRect bar = captionRect();
    for (TCaptionButton* box : {m_close, m_maximize, m_minimize}) {
        if (box)
            box->move(boxRect(bar, box->kind()).topLeft());
    }
}

void TWindowFrame::resizeEvent(QResizeEvent* event)
{
    layoutButtons();
    QWidget::resizeEvent(event);
}

void TWindowFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));

    // The style's raised window edge.
    QStyleOption edge;
    edge.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameWindow, &edge, &painter, this);

    // The caption bar, a column at a time so that a scaled screen shows each
    // column as a block, as everything else.
    const bool active = isActiveWindow();
    const QColor left = active ? activeLeft() : inactiveLeft();
    const QColor right = active ? activeRight() : inactiveRight();
    const QRect bar = captionRect();
    for (int x = 0; x < bar.width(); ++x)
        painter.fillRect(QRect(bar.left() + x, bar.top(), 1, bar.height()),
                         blend(left, right, x, bar.width() - 1));

    if (hasIcon()) {
        // The icon's own 16-pixel drawing, enlarged pixel for pixel on a scaled screen.
        painter.drawImage(iconRect(), window()->windowIcon().pixmap(QSize(16, 16), 1.0).toImage());
    }
    const QFont font = captionFont();
    painter.setFont(font);
    painter.setPen(active ? QColor(Qt::white) : inactiveText());
    const QRect text = captionTextRect();
    const QString caption = shownCaption();
    painter.setClipRect(text);
    // A whole-pixel baseline, so that a scaled screen shows the caption in blocks.
    const QFontMetrics metrics(font);
    const QPoint baseline(text.left(),
                          text.top() + (text.height() - metrics.height()) / 2 + 1 + metrics.ascent());
    painter.drawText(baseline, caption);
}

bool TWindowFrame::event(QEvent* event)
{
    // The window passes its activation on to its children; the palette is
    // the same either way, so nothing else repaints the caption bar.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}

void TWindowFrame::mousePressEvent(QMouseEvent* event)
{
    if (m_keyboardMove) {
        endKeyboardMove(true);
        event->accept();
        return;
    }
    const QPoint at = event->position().toPoint();
    if (!captionRect().contains(at)) {
        event->accept();
        return;
    }
    if (hasIcon() && iconRect().contains(at) && event->button() == Qt::LeftButton) {
        popupSystemMenu();
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    window()->activateWindow();
    // A drag begins only once the pointer has gone the drag distance with
    // the button held: a click or a tap, however short, hands the window
    // manager no move that could outlast the button.
    m_pressed = true;
    m_pressAt = event->globalPosition().toPoint();
    event->accept();
}

void TWindowFrame::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->globalPosition().toPoint();
    if (m_pressed && !(event->buttons() & Qt::LeftButton))
        m_pressed = false;
    if (m_pressed && (at - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_pressed = false;
        QWindow* handle = window()->windowHandle();
        // The window manager or compositor moves the window where it can,
        // counted from the press on X11; elsewhere the frame follows the
        // mouse itself.
        if (handle && X11Window::startMove(handle, m_pressAt)) {
            // The window manager has the pointer now and keeps the button's
            // release: the window lets go of the press here, or the widget
            // pressed would go on taking every mouse event after the move.
            const QPointF inWindow = window()->mapFromGlobal(event->globalPosition());
            QMouseEvent release(QEvent::MouseButtonRelease, inWindow, inWindow, event->globalPosition(),
                                Qt::LeftButton, Qt::NoButton, event->modifiers());
            QCoreApplication::sendEvent(handle, &release);
        } else if (!handle || !handle->startSystemMove()) {
            m_dragging = true;
            m_dragOffset = m_pressAt - window()->pos();
        }
    }
    if (m_dragging)
        window()->move(at - m_dragOffset);
    event->accept();
}

void TWindowFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
    } else if (event->button() == Qt::RightButton && hasSystemMenu() &&
               captionRect().contains(event->position().toPoint())) {
        systemMenu()->popup(event->globalPosition().toPoint());
    }
    event->accept();
}

void TWindowFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Every window is fixed-size: a double-click on the caption does nothing.
    event->accept();
}

QMenu* TWindowFrame::systemMenu() const
{
    if (m_menu || !hasSystemMenu())
        return m_menu;
    // Made when first asked for: most windows never open it, and eleven
    // menus made at start cost memory every run.
    auto* self = const_cast<TWindowFrame*>(this);
    m_menu = new QMenu(self);
    m_menu->setObjectName(QStringLiteral("systemMenu"));
    m_menu->setAccessibleName(QStringLiteral("Системное меню"));
    // A dialog frame's menu holds only what a dialog can do: move and close.
    const bool dialog = m_buttons == TCaptionButtons::DialogClose;
    if (!dialog)
        m_menu->addAction(QStringLiteral("&Восстановить"))->setEnabled(false);
    connect(m_menu->addAction(QStringLiteral("&Переместить")), &QAction::triggered, self,
            &TWindowFrame::startKeyboardMove);
    if (!dialog) {
        m_menu->addAction(QStringLiteral("&Размер"))->setEnabled(false);
        if (m_minimize) {
            connect(m_menu->addAction(QStringLiteral("&Свернуть")), &QAction::triggered, self,
                    &TWindowFrame::minimizeRequested);
        }
        m_menu->addAction(QStringLiteral("Р&азвернуть"))->setEnabled(false);
        m_menu->addSeparator();
    }
    QAction* close = m_menu->addAction(QStringLiteral("&Закрыть\tAlt+F4"));
    m_menu->setDefaultAction(close);
    connect(close, &QAction::triggered, self, &TWindowFrame::closeRequested);
    return m_menu;
}

void TWindowFrame::popupSystemMenu()
{
    if (QMenu* menu = systemMenu())
        menu->popup(mapToGlobal(clientOrigin()));
}

void TWindowFrame::startKeyboardMove()
{
    // As the classic frame does: the arrow keys move the window, Enter keeps
    // the new place and Esc takes it back.
    m_keyboardMove = true;
    m_moveStart = window()->pos();
    m_focusBefore = window()->focusWidget();
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    grabKeyboard();
}

void TWindowFrame::endKeyboardMove(bool keep)
{
    if (!m_keyboardMove)
        return;
    m_keyboardMove = false;
    releaseKeyboard();
    if (!keep)
        window()->move(m_moveStart);
    setFocusPolicy(Qt::NoFocus);
    if (m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    else
        clearFocus();
}

void TWindowFrame::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyboardMove) {
        QWidget::keyPressEvent(event);
        return;
    }
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = {-KeyboardMoveStep, 0};
        break;
    case Qt::Key_Right:
        step = {KeyboardMoveStep, 0};
        break;
    case Qt::Key_Up:
        step = {0, -KeyboardMoveStep};
        break;
    case Qt::Key_Down:
        step = {0, KeyboardMoveStep};
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        endKeyboardMove(true);
        break;
    case Qt::Key_Escape:
        endKeyboardMove(false);
        break;
    default:
        break;
    }
    if (!step.isNull())
        window()->move(window()->pos() + step);
    event->accept();
}

void TWindowFrame::focusOutEvent(QFocusEvent* event)
{
    endKeyboardMove(true);
    QWidget::focusOutEvent(event);
}
