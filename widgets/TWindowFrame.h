// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMenu;
class QAction;

// Which caption buttons a classic frame carries. A frame with buttons also
// has the system menu, and the window icon unless it is a dialog frame; one
// without has neither.
enum class TCaptionButtons {
    None,
    Close,
    CloseMinimize, // with a maximise box drawn disabled beside the minimise box
    DialogClose,   // a dialog frame's close box: no icon, a system menu of Move and Close only
};

// One box of the caption bar: a classic bevelled 16 × 14 button that looks
// pressed while held and acts on a release inside it. It takes no focus.
class TCaptionButton final : public QAbstractButton {
    Q_OBJECT

public:
    enum class Kind { Close, Minimize, Maximize };
    static constexpr QSize Size{16, 14};

    TCaptionButton(Kind kind, QWidget* parent);

    Kind kind() const { return m_kind; }
    QSize sizeHint() const override { return Size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Kind m_kind;
};

// The classic window frame drawn by the program itself around a frameless
// top-level window: a 3-pixel raised edge, an 18-pixel caption bar with the
// colour gradient of the window's activation state, a 1-pixel line below it,
// the caption buttons and the system menu. It covers the whole window and
// lies beneath the client area, which starts at clientOrigin().
class TWindowFrame final : public QWidget {
    Q_OBJECT

public:
    static constexpr int Border = 3;
    static constexpr int CaptionHeight = 18;
    static constexpr QPoint clientOrigin() { return {Border, Border + CaptionHeight + 1}; }
    // What the frame adds to the client size.
    static constexpr QSize extent() { return {2 * Border, 2 * Border + CaptionHeight + 1}; }

    TWindowFrame(QWidget* window, TCaptionButtons buttons);

    // Covers the whole window, its caption boxes in place.
    void fitWindow();

    TCaptionButtons buttons() const { return m_buttons; }
    bool hasSystemMenu() const { return m_buttons != TCaptionButtons::None; }
    bool hasIcon() const
    {
        return m_buttons == TCaptionButtons::Close || m_buttons == TCaptionButtons::CloseMinimize;
    }
    // The caption bar in the frame's (and the window's) coordinates.
    QRect captionRect() const;
    // The caption as drawn, shortened with an ellipsis where it is too long.
    QString shownCaption() const;
    // The caption's bold face.
    QFont captionFont() const;

    TCaptionButton* closeButton() const { return m_close; }
    TCaptionButton* minimizeButton() const { return m_minimize; }
    TCaptionButton* maximizeButton() const { return m_maximize; }
    // The system menu; null on a frame without one.
    QMenu* systemMenu() const;
    // Opens the system menu below the window icon, as Alt+Space does.
    void popupSystemMenu();

    // Caption-bar colours.
    static QColor activeLeft() { return {10, 36, 106}; }
    static QColor activeRight() { return {166, 202, 240}; }
    static QColor inactiveLeft() { return {128, 128, 128}; }
    static QColor inactiveRight() { return {192, 192, 192}; }
    static QColor inactiveText() { return {212, 208, 200}; }

signals:
    void closeRequested();
    void minimizeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect iconRect() const;
    // Where the caption's text goes: after the icon, if any, and short of the boxes.
    QRect captionTextRect() const;
    void layoutButtons();
    void startKeyboardMove();
    void endKeyboardMove(bool keep);

    const TCaptionButtons m_buttons;
    TCaptionButton* m_close = nullptr;
    TCaptionButton* m_minimize = nullptr;
    TCaptionButton* m_maximize = nullptr;
    mutable QMenu* m_menu = nullptr;
    // A left press on the caption, until it becomes a drag or is released.
    bool m_pressed = false;
    QPoint m_pressAt;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_keyboardMove = false;
    QPoint m_moveStart;
    QPointer<QWidget> m_focusBefore;
};
