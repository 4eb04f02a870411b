// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/wizard/WizardDriver.h"

#include "widgets/TListView.h"
#include "widgets/TPage.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "tests/support/TestSupport.h"

// Drives the wizard's windows with synthetic key and mouse events and answers modal pages from a
// timer. The timer also fires inside a modal page's nested event loop, so a test blocked there
// still gets its answer. The key helpers depend on keyboard focus, which the window under test
// must hold before they run.
ModalAnswers::ModalAnswers(std::function<void(TPage*)> answer)
    : m_answer(std::move(answer))
{
    if (!m_answer)
        m_answer = [](TPage* page) { requestClose(page); };
    connect(&m_poll, &QTimer::timeout, this, &ModalAnswers::poll);
    m_poll.start(2);
}

void ModalAnswers::poll()
{
    auto* page = qobject_cast<TPage*>(QApplication::activeModalWidget());
    if (!page || !page->isVisible() || page == m_answering)
        return;
    // Marked before the answer runs, because the answer may spin the event loop and let poll()
    // fire again for the same page.
    m_answering = page;
    m_seen.append(page->objectName());
    m_answer(page);
    // Cleared once the page is hidden, so that the same page object is answered again if it comes
    // back.
    if (!page->isVisible())
        m_answering = nullptr;
}

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

void pressKey(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the keyboard focus");
    QTest::keyClick(focus, key);
}

QPoint cellCentre(const TListView* view, const QTreeWidgetItem* item, int column)
{
    return view->visualRect(view->indexFromItem(item, column)).center();
}

void clickCell(TListView* view, QTreeWidgetItem* item, int column)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(view, item, column));
}

void renameItem(TListView* view, QTreeWidgetItem* item, const QString& caption)
{
    view->setFocus(Qt::TabFocusReason);
    const int row = view->indexOfTopLevelItem(item);
    // Home and End reach only the first and last rows, so the item has to be one of those; the
    // check below stops on any other.
    QTest::keyClick(view, row == 0 ? Qt::Key_Home : Qt::Key_End);
    QCOMPARE(view->currentItem(), item);
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(editor && view->isAncestorOf(editor), "F2 opened no caption editor");
    // The editor opens with the whole caption selected, so typing replaces it.
    QCOMPARE(editor->selectedText(), item->text(0));
    // Typing an empty caption sends no keys, so the selected text has to be deleted explicitly.
    if (caption.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    typeText(editor, caption);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(item->text(0), caption);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
}
