#include "tests/support/TestSupport.h"

#include "pages/UOnExit.h"
#include "widgets/TPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>

void answerModal(TPage* page, std::function<void()> answer, int timeoutMs)
{
    auto* poll = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    QPointer<TPage> target(page);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, target, answer, timeoutMs] {
        const bool up = target && target->isVisible() && QApplication::activeModalWidget() == target;
        const bool late = clock->elapsed() > timeoutMs;
        if (!up && !late)
            return;
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (up)
            answer();
        else
            qWarning("answerModal: %s never came up as the active modal window",
                     target ? qPrintable(target->objectName()) : "(gone)");
    });
    poll->start(5);
}

void answerQuestion(TfmOnExit* question, Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        QTest::mouseClick(question->Button2, Qt::LeftButton);
        return;
    case Answer::No:
        QTest::mouseClick(question->Button1, Qt::LeftButton);
        return;
    case Answer::QuestionClosed:
        requestClose(question);
        return;
    case Answer::Enter:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : question, Qt::Key_Return);
        return;
    }
    QFAIL("unknown answer");
}

bool requestClose(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    return handle ? handle->close() : window->close();
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow() && widget->windowType() != Qt::Popup &&
            widget->windowType() != Qt::ToolTip)
            names.append(widget->objectName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool allPixelsAre(const QImage& image, QColor colour, const QRect& area)
{
    const QRect rect = area.isNull() ? image.rect() : area.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y).rgb() != colour.rgb())
                return false;
        }
    }
    return true;
}
