// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/WidgetSupport.h"

#include "widgets/TClassicStyle.h"
#include "widgets/TPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>

// Drives real widgets through the event loop and checks the pixels they draw, failing the running
// test through Qt Test or handing back a result to assert on. A modal answer is a polling timer:
// it is created before the window is asked for, ticks inside that window's nested loop, and
// settles its outcome when its owner is destroyed. Showing a page and scrolling also run events,
// so handlers may run during those calls. The style goes to the application, which owns it from
// then on.
void setUpClassicLook()
{
    auto* style = new TClassicStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
}

// Lives on the heap so that its address survives a move of the owner: the timer's lambda holds a
// reference to it. Destroying it destroys the timer and with it the connection.
struct ModalAnswer::State {
    QPointer<TPage> target;
    std::function<void()> answer;
    QTimer poll;
    QElapsedTimer clock;
    int timeoutMs = 0;
    // The poll sets at most one of these two flags. Both still false at destruction means that the
    // window was not seen and no failure was reported yet.
    bool answered = false;
    bool failed = false;
};

// The time limit counts from here, not from when the window is asked for.
ModalAnswer::ModalAnswer(TPage* page, std::function<void()> answer, int timeoutMs)
    : m_state(std::make_unique<State>())
{
    State& state = *m_state;
    state.target = page;
    state.answer = std::move(answer);
    state.timeoutMs = timeoutMs;
    state.clock.start();
    QObject::connect(&state.poll, &QTimer::timeout, [&state] {
        const bool up = state.target && state.target->isVisible() &&
                        QApplication::activeModalWidget() == state.target && state.target->isActiveWindow();
        // With a limit of 5000 ms, a tick at 4990 waits on and one at 5003 gives up, unless the
        // window is up by then, which still gets its answer.
        if (!up && state.clock.elapsed() <= state.timeoutMs)
            return;
        // Stopped before the answer runs, since an answer that processes events would otherwise be
        // entered again by the next tick.
        state.poll.stop();
        if (up) {
            state.answered = true;
            state.answer();
            return;
        }
        state.failed = true;
        const QString name = state.target ? state.target->objectName() : QStringLiteral("(gone)");
        const QString message = QStringLiteral("%1 never came up as the active modal window").arg(name);
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        // Up but never active: its nested loop would wait for ever.
        if (state.target && state.target->isVisible())
            state.target->hide();
    });
    state.poll.start(5);
}

ModalAnswer::ModalAnswer(ModalAnswer&& other) noexcept = default;

ModalAnswer::~ModalAnswer()
{
    // A moved-from object has no state and nothing to report.
    if (!m_state)
        return;
    m_state->poll.stop();
    // A test that has already failed may have left before asking for the window, so no second
    // failure is added.
    if (!m_state->answered && !m_state->failed && !QTest::currentTestFailed()) {
        const QString name = m_state->target ? m_state->target->objectName() : QStringLiteral("(gone)");
        const QString message = QStringLiteral("%1 was never asked for as a modal window").arg(name);
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
}

ModalAnswer answerModal(TPage* page, std::function<void()> answer, int timeoutMs)
{
    return ModalAnswer(page, std::move(answer), timeoutMs);
}

void showPage(TPage* page)
{
    QVERIFY(page);
    page->Show();
    // Show may start timers, so they are stopped after it, and before the wait below, whose event
    // loop would let them fire.
    for (QTimer* timer : page->findChildren<QTimer*>())
        timer->stop();
    QVERIFY2(QTest::qWaitForWindowActive(page),
             qPrintable(QStringLiteral("%1 did not become the active window").arg(page->objectName())));
}

bool requestClose(QWidget* window)
{
    // The handle is null until the native window exists; then the widget is closed directly.
    QWindow* handle = window->windowHandle();
    return handle ? handle->close() : window->close();
}

void scrollIntoView(QTreeWidget* tree, QTreeWidgetItem* item)
{
    for (int pass = 0; pass < 2; ++pass) {
        tree->scrollToItem(item);
        QCoreApplication::processEvents();
    }
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow() && widget->windowType() != Qt::Popup &&
            widget->windowType() != Qt::ToolTip)
            names.append(widget->objectName());
    }
    // Qt promises no order for top-level widgets; sorting lets tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

bool allPixelsAre(const QImage& image, QColor colour, const QRect& area)
{
    // A null area means the whole image. One reaching past the edge is clipped, and one wholly
    // outside leaves no pixels to check, which gives true. Alpha is ignored.
    const QRect rect = area.isNull() ? image.rect() : area.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y).rgb() != colour.rgb())
                return false;
        }
    }
    return true;
}

QString etchedCaptionFault(QWidget* control)
{
    const bool wasEnabled = control->isEnabled();
    const auto drawn = [control](bool enabled) {
        control->setEnabled(enabled);
        return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage enabled = drawn(true);
    const QImage disabled = drawn(false);
    control->setEnabled(wasEnabled);

    // Positions below are device pixels. At ratio 2, a 75 by 25 control gives an inner area
    // starting at 6, 6 and measuring 138 by 38.
    const int r = qRound(enabled.devicePixelRatio());
    const QPalette& palette = control->palette();
    const QRgb letter = palette.color(QPalette::Active, control->foregroundRole()).rgb();
    const QRgb grey = palette.color(QPalette::Disabled, control->foregroundRole()).rgb();
    const QRgb white = palette.color(QPalette::Disabled, QPalette::Light).rgb();
    // Inside the bevel only the caption is drawn.
    const QRect inner(QPoint(3, 3) * r, (control->size() - QSize(6, 6)) * r);
    // Only the exact text colour counts, so blended edge pixels are no letters. The bounds test
    // comes first because callers also pass shifted points.
    const auto isLetter = [&](QPoint at) {
        return inner.contains(at) && (enabled.pixel(at) | 0xff000000u) == letter;
    };
    QRect letters;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (isLetter({x, y}))
                letters |= QRect(x, y, 1, 1);
        }
    }
    // Without this check an empty area would be compared and pass.
    if (letters.isEmpty())
        return QStringLiteral("the enabled caption draws no letters");
    const QPoint offset(r, r);
    // The box grows by the offset to take in the highlight; the three-pixel margin of the inner
    // area keeps it within the image.
    const QRect area = letters | letters.translated(offset);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at(x, y);
            // Grey wins where both apply. At ratio 1 with letter pixels 10, 5 and 11, 6, the
            // second is also the first one's highlight but must be grey, while 12, 7 must be
            // white.
            const QRgb want = isLetter(at) ? grey : isLetter(at - offset) ? white : enabled.pixel(at);
            const QRgb have = disabled.pixel(at);
            if ((have | 0xff000000u) != (want | 0xff000000u))
                return QStringLiteral("device pixel %1, %2 is %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(have).name(), QColor(want).name());
        }
    }
    return {};
}
