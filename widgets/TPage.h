// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

class QPushButton;
class TWindowFrame;

// Frame styles of the setup windows; each maps to a set of title-bar buttons.
enum class TFrameStyle {
    DialogNoSystemMenu,  // dialog frame, no system menu, no close box
    SingleCloseOnly,     // single fixed frame, close box only
    SingleCloseMinimize, // single fixed frame, close and minimize boxes
    DialogClose,         // dialog frame with close box
};

enum class TPlacement {
    ScreenCenter, // centred on first show, then where it was last hidden
    Fixed,        // always at fixedPos
};

// Whether a window carries the application's icon.
enum class TPageIcon {
    Application,
    None,
};

// What a page's form description gives before any control exists.
struct TPageDescription {
    TPageDescription(const QString& formName, const QString& caption, QSize clientSize, TFrameStyle frame,
                     TPlacement placement = TPlacement::ScreenCenter, QPoint fixedPos = {},
                     TPageIcon icon = TPageIcon::Application)
        : formName(formName)
        , caption(caption)
        , clientSize(clientSize)
        , frame(frame)
        , placement(placement)
        , fixedPos(fixedPos)
        , icon(icon)
    {}

    QString formName;
    QString caption;
    QSize clientSize;
    TFrameStyle frame = TFrameStyle::SingleCloseOnly;
    TPlacement placement = TPlacement::ScreenCenter;
    QPoint fixedPos;
    TPageIcon icon = TPageIcon::Application;
};

enum class TCloseAction {
    None, // the close is refused
    Hide,
};

// A top-level setup window: a modeless QDialog so that Enter reaches the
// default button (or the focused button) as in a classic dialog. It is
// frameless and draws the classic frame of its frame style itself.
class TPage : public QDialog {
    Q_OBJECT

public:
    explicit TPage(const TPageDescription& description);
    ~TPage() override;

    const TPageDescription& description() const { return m_description; }
    QString formName() const { return m_description.formName; }
    QString caption() const { return m_description.caption; }

    void Show();
    void Hide();
    // Shows the page modally, transient for `owner`'s window where given.
    void ShowModal(QWidget* owner = nullptr);
    bool Close();

    // Runs once, right after the page and its controls exist.
    virtual void FormCreate() = 0;

    // The page's client area: every control of the page is its child and is
    // placed in its coordinates.
    QWidget* client() const { return m_client; }
    // The classic frame the page draws around its client area.
    TWindowFrame* frame() const { return m_frame; }

    // A push button of the page, as the form description places it.
    QPushButton* addButton(const QString& name, const QString& caption, const QRect& geometry);

protected:
    // Runs when the page is shown (not when it is restored from the task bar).
    virtual void FormShow();
    virtual void FormClose(TCloseAction& action);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void minimizeApplication();

    const TPageDescription m_description;
    TWindowFrame* m_frame = nullptr;
    QWidget* m_client = nullptr;
    bool m_placedOnce = false;
    bool m_buttonsWatched = false;
    QPoint m_lastPos;
};
