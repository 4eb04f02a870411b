// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UInstall5.h"
#include "pages/Uinstall3.h"
#include "pages/Uprepear1.h"
#include "widgets/TEdit.h"
#include "widgets/TLabel.h"
#include "widgets/TListView.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

// Whatever a user can paste or type: a megabyte at once, control
// characters, right-to-left text, emoji, stray accelerator marks and line
// breaks. Every field takes it whole, the licence labels draw it inside
// their rectangles, nothing stalls, and the pages go on working.

namespace {

// Guards against a stall, not measures of speed. The licence labels lay out
// only what fits them, so the licence page paints in a few milliseconds
// whatever they hold; an edit field lays out all of its text, a megabyte
// taking it a few hundred milliseconds.
constexpr qint64 licenceStallMs = 1000;
constexpr qint64 stallMs = 5000;

QString repeatedTo(const QString& unit, int length)
{
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

constexpr int mebibyte = 1 << 20;

struct HostileText {
    const char* tag;
    QString text;
};

QList<HostileText> hostileTexts()
{
    QString controls;
    for (char16_t c = 1; c < 0x20; ++c)
        controls += QChar(c);
    controls += QChar(0x7f) + QStringLiteral("конец") + QChar(0) + QStringLiteral("x") + QChar(0x85);
    // The same without the line breaks, which a one-line field stops at.
    QString inLine = controls;
    for (const QChar lineBreak : {QChar(u'\n'), QChar(u'\v'), QChar(u'\f'), QChar(u'\r'), QChar(0x85)})
        inLine.remove(lineBreak);
    return {
        {"1 MiB of Latin words", repeatedTo(QStringLiteral("Telvaro Brevix 2000 "), mebibyte)},
        {"1 MiB of Cyrillic words", repeatedTo(QStringLiteral("Иванов Пётр Сергеевич "), mebibyte)},
        {"1 MiB in one word", QString(mebibyte, QChar(0x0416))},
        {"control characters", controls},
        {"control characters within a line", inLine},
        {"right-to-left text", QStringLiteral("שלום עולם مرحبا \u202Eобратно\u202C Иванов \u200F!")},
        {"emoji", QStringLiteral("😀👍🏽 👨‍👩‍👧 🇷🇺 Brevix ✅")},
        {"a lone trailing ampersand", QStringLiteral("Иванов &")},
        {"doubled ampersands", QStringLiteral("ООО «Рога && Копыта» &&&")},
        {"line breaks", QStringLiteral("строка 1\r\nстрока 2\rстрока 3\nстрока 4\r\n")},
        {"stacked combining marks", QStringLiteral("Z") + QString(2000, QChar(0x0301))},
        {"lone surrogates", QString(QChar(0xD800)) + QStringLiteral("a") + QChar(0xDC00)},
    };
}

void addHostileTexts()
{
    QTest::addColumn<QString>("text");
    for (const HostileText& hostile : hostileTexts())
        QTest::newRow(hostile.tag) << hostile.text;
}

// Where two texts part, for a failure message that does not print a megabyte.
QString firstDifference(const QString& actual, const QString& expected)
{
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual.at(i) == expected.at(i))
        ++i;
    return QStringLiteral("%1 characters instead of %2, first difference at %3")
        .arg(actual.size())
        .arg(expected.size())
        .arg(i);
}

// What a one-line field keeps of a pasted text: all before its first line
// break (line feed, vertical tab, form feed, carriage return, next line, line
// or paragraph separator).
QString firstLineOf(const QString& text)
{
    static const QString breaks = QStringLiteral("\n\v\f\r\u0085\u2028\u2029");
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (breaks.contains(text.at(i)))
            return text.left(i);
    }
    return text;
}

// Pastes `text` over the whole content of `field`, as the user does with
// Ctrl+A and Ctrl+V.
qint64 pasteOver(QLineEdit* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus(Qt::OtherFocusReason);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    return clock.elapsed();
}

// Paints the whole window as it is on screen.
QImage painted(QWidget* window, qint64* elapsed = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (elapsed)
        *elapsed = clock.elapsed();
    return image;
}

// The first pixel at which `a` and `b` differ outside `allowed`, or a null
// point.
QPoint differenceOutside(const QImage& a, const QImage& b, const QRegion& allowed)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && !allowed.contains(QPoint(x, y)))
                return {x, y};
        }
    }
    return {};
}

// Clicks a row on a sub-item cell: a second click on the caption would
// start a rename.
void clickRow(TListView* table, int index)
{
    const QRect cell = table->visualItemRect(table->topLevelItem(index));
    const int x = table->header()->sectionPosition(1) + table->header()->sectionSize(1) / 2;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));
}

QString stalled(const char* what, qint64 ms)
{
    return QStringLiteral("%1 took %2 ms").arg(QLatin1String(what)).arg(ms);
}

} // namespace

class TestHostile final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void customerFields_data();
    void customerFields();
    void destinationPath_data();
    void destinationPath();
    void volumeCaption_data();
    void volumeCaption();

private:
    // Presses Next on the customer page; returns the licence page as it is
    // then painted.
    QImage licenceAfterNext(qint64* elapsed);

    std::unique_ptr<PageRegistry> pages;
    QImage m_emptyLicence;
};

void TestHostile::initTestCase()
{
    // A steady caret, so that two pictures of a page can be compared.
    QApplication::setCursorFlashTime(0);
    // The licence page as Next shows it after empty fields.
    pages = std::make_unique<PageRegistry>();
    stopTimers(*pages);
    pages->fmInstall2()->Show();
    qint64 ms = 0;
    m_emptyLicence = licenceAfterNext(&ms);
    pages.reset();
}

void TestHostile::init()
{
    pages = std::make_unique<PageRegistry>();
    stopTimers(*pages);
}

void TestHostile::cleanup()
{
    pages.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

QImage TestHostile::licenceAfterNext(qint64* elapsed)
{
    TfmInstall3* licence = pages->fmInstall3();
    QElapsedTimer clock;
    clock.start();
    // A click by the program, so that the button takes no focus frame.
    pages->fmInstall2()->btnNext->click();
    const QImage image = painted(licence);
    *elapsed = clock.elapsed();
    return image;
}

void TestHostile::customerFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    const QList<QPair<QString, QString>> fields = {
        {"edName", "lbName"}, {"edIO", "lbIO"}, {"edOrg", "lbOrg"}};
    for (const auto& [field, label] : fields) {
        for (const HostileText& hostile : hostileTexts())
            QTest::addRow("%s: %s", qPrintable(field), hostile.tag) << field << label << hostile.text;
    }
}

void TestHostile::customerFields()
{
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, text);
    TfmInstall2* customer = pages->fmInstall2();
    TfmInstall3* licence = pages->fmInstall3();
    auto* edit = customer->findChild<TEdit*>(field);
    auto* summary = licence->findChild<TLabel*>(label);
    QVERIFY(edit && summary);
    const QRect labelRect = summary->geometry();
    customer->Show();
    QVERIFY(QTest::qWaitForWindowExposed(customer));

    const qint64 pasteMs = pasteOver(edit, text);
    QVERIFY2(pasteMs < stallMs, qPrintable(stalled("the paste", pasteMs)));
    const QString kept = firstLineOf(text);
    QVERIFY2(edit->text() == kept, qPrintable(firstDifference(edit->text(), kept)));
    qint64 customerMs = 0;
    painted(customer, &customerMs);
    QVERIFY2(customerMs < stallMs, qPrintable(stalled("painting the customer page", customerMs)));

    qint64 licenceMs = 0;
    const QImage shown = licenceAfterNext(&licenceMs);
    QVERIFY2(licenceMs < licenceStallMs,
             qPrintable(stalled("Next and painting the licence page", licenceMs)));
    if (text.size() >= mebibyte)
        qInfo("paste %lld ms, customer page %lld ms, Next and licence page %lld ms", pasteMs, customerMs,
              licenceMs);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall3"});
    QVERIFY2(summary->caption() == kept, qPrintable(firstDifference(summary->caption(), kept)));
    // The label draws inside its own rectangle and nowhere else.
    QCOMPARE(summary->geometry(), labelRect);
    // The picture is of the whole window, frame included.
    const QPoint outside =
        differenceOutside(m_emptyLicence, shown, labelRect.translated(licence->client()->pos()));
    QVERIFY2(outside.isNull(), qPrintable(QStringLiteral("the licence page changed at %1, %2, outside %3")
                                              .arg(outside.x())
                                              .arg(outside.y())
                                              .arg(label)));

    QTest::mouseClick(licence->btnBack, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall2"});
    QVERIFY2(edit->text() == kept, qPrintable(firstDifference(edit->text(), kept)));
    QTest::mouseClick(customer->btnNext, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall3"});
    QVERIFY2(summary->caption() == kept, qPrintable(firstDifference(summary->caption(), kept)));
}

void TestHostile::destinationPath_data()
{
    addHostileTexts();
}

void TestHostile::destinationPath()
{
    QFETCH(QString, text);
    TfmInstall4* destination = pages->fmInstall4();
    destination->Show();
    QVERIFY(QTest::qWaitForWindowExposed(destination));
    clickRow(destination->ListView1, 0);
    QCOMPARE(destination->edPath->text(), QStringLiteral("C:\\Program Files\\Telvaro Brevix\\"));

    const QString kept = firstLineOf(text);
    qint64 ms = pasteOver(destination->edPath, text);
    QVERIFY2(ms < stallMs, qPrintable(stalled("the paste", ms)));
    QVERIFY2(destination->edPath->text() == kept,
             qPrintable(firstDifference(destination->edPath->text(), kept)));
    painted(destination, &ms);
    QVERIFY2(ms < stallMs, qPrintable(stalled("painting the destination page", ms)));

    // Next goes by the focused row, whatever the field holds.
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall5"});
    QTest::mouseClick(pages->fmInstall5()->btnBack, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall4"});
    QVERIFY2(destination->edPath->text() == kept,
             qPrintable(firstDifference(destination->edPath->text(), kept)));
}

void TestHostile::volumeCaption_data()
{
    addHostileTexts();
}

// Row "D:" renamed to the text in place, as the user does with F2.
void TestHostile::volumeCaption()
{
    QFETCH(QString, text);
    TfmInstall4* destination = pages->fmInstall4();
    TListView* table = destination->ListView1;
    destination->Show();
    QVERIFY(QTest::qWaitForWindowActive(destination));
    QTreeWidgetItem* row = table->topLevelItem(1);
    QCOMPARE(table->focusedItem(), row);
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(editor && table->isAncestorOf(editor), "F2 opened no caption editor");

    qint64 ms = pasteOver(editor, text);
    QVERIFY2(ms < stallMs, qPrintable(stalled("the paste", ms)));
    const QString typed = editor->text();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(QApplication::focusWidget() == table);
    QVERIFY2(row->text(0) == typed, qPrintable(firstDifference(row->text(0), typed)));
    const QString path = typed + QStringLiteral("\\Program Files\\Telvaro Brevix\\");
    QVERIFY2(destination->edPath->text() == path,
             qPrintable(firstDifference(destination->edPath->text(), path)));
    painted(destination);
    ms = clock.elapsed();
    QVERIFY2(ms < stallMs, qPrintable(stalled("renaming and painting the table", ms)));

    // Only a caption of "D:" is refused.
    QVERIFY(typed != QLatin1String("D:"));
    QTest::mouseClick(destination->btnNext, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{"fmInstall5"});
    QTest::mouseClick(pages->fmInstall5()->btnBack, Qt::LeftButton);
    QVERIFY2(row->text(0) == typed, qPrintable(firstDifference(row->text(0), typed)));
    if (typed.size() != text.size())
        qInfo("the caption editor took %lld of %lld characters", qint64(typed.size()), qint64(text.size()));
}

BREVIX_TEST_MAIN(TestHostile)

#include "tst_hostile.moc"
