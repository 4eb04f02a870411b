// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "pages/ComponentTable.h"
#include "pages/UInstall2.h"
#include "pages/UInstall5.h"
#include "pages/Uinstall3.h"
#include "widgets/TEdit.h"
#include "widgets/TLabel.h"
#include "widgets/TMemo.h"
#include "widgets/TPage.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TWindowFrame.h"

#include <QAbstractButton>
#include <QGlyphRun>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionMenuItem>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

// Every text is drawn as it is written or typed: one glyph for each
// character, the glyph the font's character map gives that character. No
// ligature or other optional shaping feature of a font may put a "™" for
// "TM" or change a letter for its neighbours; and none is smoothed. Runs
// with and without a screen scale, so that the page font's bitmap face and
// its outline form are both checked.

namespace {

// One text as a control draws it.
struct DrawnText {
    QString where;
    QString text;
    QFont font;
};

// The glyphs the text engine lays out for one line of text, or a fault if a
// font other than `font` draws part of it.
QList<quint32> laidOut(const QString& line, const QFont& font, QString* fault)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QString family = QRawFont::fromFont(font).familyName();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.rawFont().familyName() != family)
            *fault = QStringLiteral("part of it is drawn in %1 instead of %2")
                         .arg(run.rawFont().familyName(), family);
        glyphs += run.glyphIndexes();
    }
    return glyphs;
}

// Why `text` is not drawn glyph for character in `font`, or an empty text.
QString shapingFault(const QString& text, const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    // The controls break lines at these characters and never draw them.
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
    for (const QString& line : text.split(lineBreak, Qt::SkipEmptyParts)) {
        QString fault;
        const QList<quint32> glyphs = laidOut(line, font, &fault);
        if (!fault.isEmpty())
            return QStringLiteral("\"%1\": %2").arg(line, fault);
        const QList<quint32> characters = raw.glyphIndexesForString(line);
        if (glyphs == characters)
            continue;
        qsizetype i = 0;
        while (i < glyphs.size() && i < characters.size() && glyphs.at(i) == characters.at(i))
            ++i;
        return QStringLiteral("\"%1\": from \"%2\" on, %3 characters are drawn as %4 glyphs, not one each "
                              "(glyph %5 instead of %6)")
            .arg(line.size() > 60 ? line.mid(qMax(0, i - 20), 40) : line, line.mid(i, 3))
            .arg(characters.size())
            .arg(glyphs.size())
            .arg(i < glyphs.size() ? int(glyphs.at(i)) : -1)
            .arg(i < characters.size() ? int(characters.at(i)) : -1);
    }
    return {};
}

// Every text a control of `page` shows, with the font it draws it in.
QList<DrawnText> textsOf(TPage* page)
{
    QList<DrawnText> texts{{page->objectName(), page->windowTitle(), page->frame()->captionFont()}};
    const auto add = [&texts](QWidget* widget, const QString& text) {
        if (!text.isEmpty())
            texts.append({widget->objectName(), text, widget->font()});
    };
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, button->text());
        else if (auto* label = qobject_cast<TLabel*>(widget))
            add(widget, label->caption());
        else if (auto* field = qobject_cast<QLineEdit*>(widget))
            add(widget, field->text());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            add(widget, memo->toPlainText());
        else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column)
                add(tree, tree->headerItem()->text(column));
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                for (int column = 0; column < tree->columnCount(); ++column)
                    add(tree, (*it)->text(column));
            }
        }
    }
    return texts;
}

// Every character `font` has, each followed by every other, so that any
// pair a ligature could join is typed somewhere: one line for each first
// character.
QStringList everyPairOf(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    QString characters;
    for (char32_t c = 0x20; c <= 0xffff; ++c) {
        const QChar character{char16_t(c)};
        // Right-to-left letters are reordered for display, and the object
        // replacement character stands for no text; neither is drawn in the
        // order typed whatever the font does.
        const bool rightToLeft =
            character.direction() == QChar::DirR || character.direction() == QChar::DirAL;
        if (character.isPrint() && !character.isSurrogate() && !rightToLeft &&
            character != QChar::ObjectReplacementCharacter && raw.supportsCharacter(character))
            characters += character;
    }
    QStringList lines;
    for (const QChar first : std::as_const(characters)) {
        QString line;
        for (const QChar second : std::as_const(characters))
            line += first + QString(second);
        lines.append(line);
    }
    return lines;
}

// The separate pieces of ink of `colour` in `area` of `image`, pixels that
// share an edge making one piece. Letters of the page font may meet at a
// corner ("ед"), in its regular strike too; side by side they never do.
int piecesOfInk(const QImage& image, QRgb colour, const QRect& area)
{
    const QRect rect = area.intersected(image.rect());
    QList<bool> seen(qsizetype(rect.width()) * rect.height(), false);
    const auto ink = [&](int x, int y) {
        return rect.contains(x, y) && (image.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u);
    };
    int pieces = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const qsizetype at = qsizetype(y - rect.top()) * rect.width() + (x - rect.left());
            if (seen[at] || !ink(x, y))
                continue;
            ++pieces;
            QList<QPoint> todo{{x, y}};
            seen[at] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (!ink(q.x(), q.y()))
                        continue;
                    const qsizetype i = qsizetype(q.y() - rect.top()) * rect.width() + (q.x() - rect.left());
                    if (!seen[i]) {
                        seen[i] = true;
                        todo.append(q);
                    }
                }
            }
        }
    }
    return pieces;
}

// The ink of `colour` in `area` as rows of '#' and '.', for a fault message.
QString inkRows(const QImage& image, QRgb colour, const QRect& area)
{
    QString rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        rows += QLatin1Char('\n');
        for (int x = area.left(); x <= area.right(); ++x)
            rows += (image.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u) ? QLatin1Char('#')
                                                                                : QLatin1Char('.');
    }
    return rows;
}

// The pieces of ink the letters of `text` have when each is drawn alone in
// `font` at the screen's ratio: what a line of them has where no two touch.
int piecesOfLetters(const QString& text, const QFont& font, qreal ratio)
{
    const QFontMetrics metrics(font);
    int pieces = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace())
            continue;
        // An accelerator's letter with its line beneath.
        QString letter(text.at(i));
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            letter = text.mid(i++, 2);
        const QSize size(metrics.horizontalAdvance(letter) + 8, metrics.height() + 8);
        QImage image((size + QSize(8, 8)) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QRect(QPoint(4, 4), size), Qt::TextShowMnemonic, letter);
        }
        pieces += piecesOfInk(image, qRgb(255, 255, 255), image.rect());
    }
    return pieces;
}

// `text` in white on black, as one line 4 page pixels in from the top left
// corner of an image `size` page pixels large at the screen's `ratio`.
QImage drawnInWhite(const QString& text, const QFont& font, qreal ratio, const QSize& size)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(4, 4 + QFontMetrics(font).ascent()), text);
    painter.end();
    return image;
}

// How many times letters of `text` drawn in `font` as one line touch.
int contactsOf(const QString& text, const QFont& font, qreal ratio)
{
    const QFontMetrics metrics(font);
    const QImage image =
        drawnInWhite(text, font, ratio, QSize(metrics.horizontalAdvance(text) + 8, metrics.height() + 8));
    return piecesOfLetters(text, font, ratio) - piecesOfInk(image, qRgb(255, 255, 255), image.rect());
}

// QMenu's own description of one of its items, as it draws it.
struct MenuOptions : QMenu {
    using QMenu::initStyleOption;
};

} // namespace

Q_DECLARE_METATYPE(DrawnText)

class TestText final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void textsDrawnAsWritten_data();
    void textsDrawnAsWritten();
    void everyCharacterDrawnAsTyped_data();
    void everyCharacterDrawnAsTyped();
    void licenceDrawnUnsmoothed();
    void boldFaceIsTheStrikeEmboldened();
    void boldCaptionLettersApart_data();
    void boldCaptionLettersApart();
    void defaultMenuItemLettersApart();

private:
    std::unique_ptr<PageRegistry> registry;
};

void TestText::initTestCase()
{
    registry = std::make_unique<PageRegistry>();
    // The timed screens would move on by themselves while a test runs, and
    // take the activation from the page it shows.
    stopTimers(*registry);
}

void TestText::cleanupTestCase()
{
    registry.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

void TestText::textsDrawnAsWritten_data()
{
    QTest::addColumn<DrawnText>("drawn");
    QList<DrawnText> texts;
    for (TPage* page : registry->pages())
        texts += textsOf(page);
    TfmInstall5* components = registry->fmInstall5();
    for (const QString& caption : components->InstallStateCaptions)
        texts.append({QStringLiteral("install-state menu"), caption, components->RxPopupMenu1->menuFont()});
    for (const ComponentEntry& entry : componentTable())
        texts.append({QStringLiteral("description"), entry.description, components->Label1->font()});
    for (const DrawnText& text : std::as_const(texts)) {
        const QString tag = text.where + QStringLiteral(": ") + text.text.left(40).simplified();
        QTest::newRow(qPrintable(tag)) << text;
    }
}

void TestText::textsDrawnAsWritten()
{
    QFETCH(DrawnText, drawn);
    const QString fault = shapingFault(drawn.text, drawn.font);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestText::everyCharacterDrawnAsTyped_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("page font, as typed into the fields") << registry->fmInstall2()->edName->font();
    QTest::newRow("licence font") << registry->fmInstall3()->Memo1->font();
}

void TestText::everyCharacterDrawnAsTyped()
{
    QFETCH(QFont, font);
    const QStringList lines = everyPairOf(font);
    QVERIFY(lines.size() > 150);
    for (const QString& line : lines) {
        const QString fault = shapingFault(line, font);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

// The licence, like every text of the period, is drawn in its text colour
// on its box's white alone, with no blended edge, at every screen ratio.
void TestText::licenceDrawnUnsmoothed()
{
    TfmInstall3* page = registry->fmInstall3();
    BREVIX_CHECKED(showPage(page));
    const QImage image = page->Memo1->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    page->Hide();
    const QPalette& palette = page->Memo1->palette();
    const QSet<QRgb> allowed{palette.color(QPalette::Text).rgb(), palette.color(QPalette::Base).rgb()};
    QSet<QRgb> others;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!allowed.contains(image.pixel(x, y)))
                others.insert(image.pixel(x, y));
        }
    }
    QVERIFY2(others.isEmpty(), qPrintable(QStringLiteral("%1 blended colours").arg(others.size())));
    QVERIFY(!allPixelsAre(image, palette.color(QPalette::Base)));
}

// Each glyph of the bold face is the regular one with every pixel repeated
// one page pixel to its right, and one page pixel wider apart; a face Qt
// made bold itself, or the regular one, would not be.
void TestText::boldFaceIsTheStrikeEmboldened()
{
    const QFont regular = registry->fmInstall2()->font();
    QFont bold = regular;
    bold.setBold(true);
    QCOMPARE(QFontInfo(bold).bold(), true);
    const int r = qRound(registry->fmInstall2()->devicePixelRatioF());
    const QFontMetrics regularMetrics(regular);
    const QFontMetrics boldMetrics(bold);
    const QRawFont raw = QRawFont::fromFont(regular);
    const QSize size(boldMetrics.maxWidth() + 8, boldMetrics.height() + 8);
    int checked = 0;
    for (char16_t c = 0x21; c < 0x500; ++c) {
        const QChar letter(c);
        // Marks are laid over the letter before them, with no advance of
        // their own; a few characters of the map have no glyph in the strike.
        if (!letter.isPrint() || letter.isMark() || !raw.supportsCharacter(letter) ||
            regularMetrics.horizontalAdvance(letter) == 0)
            continue;
        QCOMPARE(boldMetrics.horizontalAdvance(letter), regularMetrics.horizontalAdvance(letter) + 1);
        const QImage plain = drawnInWhite(letter, regular, r, size);
        const QImage got = drawnInWhite(letter, bold, r, size);
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                const auto inkAt = [&plain](int px, int py) {
                    return px >= 0 && (plain.pixel(px, py) & 0xffffff) != 0;
                };
                const bool want = inkAt(x, y) || inkAt(x - r, y);
                if (((got.pixel(x, y) & 0xffffff) != 0) != want)
                    QFAIL(qPrintable(QStringLiteral("\"%1\" (U+%2), screen pixel (%3, %4)")
                                         .arg(letter)
                                         .arg(int(c), 4, 16, QLatin1Char('0'))
                                         .arg(x)
                                         .arg(y)));
            }
        }
        ++checked;
    }
    QVERIFY(checked > 150);
}

void TestText::boldCaptionLettersApart_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("contacts");

    // Where letters of the regular strike meet side by side ("н" before
    // "т"), the bold face, as the period's, keeps them so.
    QTest::newRow("Kerbolt") << "fmPrepear1" << 0;
    QTest::newRow("Прерывание установки Telvaro Brevix 2000") << "fmOnExit" << 0;
    QTest::newRow("Telvaro Brevix 2000: отмена установки") << "fmExit" << 0;
    QTest::newRow("Установка Telvaro Brevix 2000") << "fmInstall1" << 0;
    QTest::newRow("Вас приветствует Telvaro Brevix 2000") << "fmInstall2" << 0;
    QTest::newRow("Лицензионное соглашение Telvaro Brevix 2000") << "fmInstall3" << 0;
    QTest::newRow("Размещение Telvaro Brevix 2000") << "fmInstall4" << 0;
    QTest::newRow("Telvaro Brevix 2000: выбор компонентов") << "fmInstall5" << 1;
    QTest::newRow("Установка Telvaro Brevix 2000 (progress)") << "fmInstall" << 0;
    QTest::newRow("Сообщение программы установки") << "fmReboot" << 0;
    QTest::newRow("Установка Telvaro Brevix 2000 (finish)") << "fmEnd" << 0;
    QTest::newRow("Недостаточно места на диске") << "fmFreeSpace" << 0;
    // clang-format on
}

// The bold caption is the page font's bold face, each glyph one pixel
// bolder and one pixel wider apart than the regular one: no two letters of
// a word touch that the regular strike keeps apart, at any screen ratio.
void TestText::boldCaptionLettersApart()
{
    QFETCH(QString, form);
    QFETCH(int, contacts);
    TPage* page = registry->page(form);
    QVERIFY2(page, qPrintable(form));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // Active or not, the caption is drawn in one colour.
    const QRgb ink = page->isActiveWindow() ? qRgb(255, 255, 255) : InactiveCaptionText.rgb();
    const qreal ratio = page->devicePixelRatioF();
    const QImage image = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    page->hide();
    TWindowFrame* frame = page->frame();
    QVERIFY(frame->captionFont().bold());
    // The caption between the icon (where the frame has one) and the boxes.
    QRect text = frame->captionRect();
    if (frame->hasIcon())
        text.setLeft(text.left() + 19);
    if (const TCaptionButton* box = frame->minimizeButton() ? frame->minimizeButton() : frame->closeButton())
        text.setRight(box->x() - 1);
    const QRect area((QPointF(text.topLeft()) * ratio).toPoint(), (QSizeF(text.size()) * ratio).toSize());
    const QString caption = frame->shownCaption();
    QCOMPARE(caption, page->windowTitle());
    const int touching =
        piecesOfLetters(caption, frame->captionFont(), ratio) - piecesOfInk(image, ink, area);
    QVERIFY2(touching == contacts,
             qPrintable(QStringLiteral("%1 letters touch:").arg(touching) + inkRows(image, ink, area)));
    QCOMPARE(contactsOf(caption, page->font(), ratio), contacts);
}

// The default item of the system menu, "Закрыть" with its key, is drawn in
// the same bold face.
void TestText::defaultMenuItemLettersApart()
{
    TPage* page = registry->fmInstall3();
    QMenu* menu = page->frame()->systemMenu();
    QAction* close = menu->defaultAction();
    QVERIFY(close);
    QStyleOptionMenuItem option;
    (menu->*(&MenuOptions::initStyleOption))(&option, close);
    QCOMPARE(option.menuItemType, QStyleOptionMenuItem::DefaultItem);
    menu->popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const qreal ratio = menu->devicePixelRatioF();
    const QImage image = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    menu->hide();
    const QRect item = menu->actionGeometry(close);
    const QRect area((QPointF(item.topLeft()) * ratio).toPoint(), (QSizeF(item.size()) * ratio).toSize());
    QFont bold = menu->font();
    bold.setBold(true);
    const QRgb text = option.palette.color(QPalette::ButtonText).rgb();
    const int touching = piecesOfLetters(QString(close->text()).remove(QLatin1Char('\t')), bold, ratio) -
                         piecesOfInk(image, text, area);
    QVERIFY2(touching == contactsOf(QStringLiteral("ыт"), page->font(), ratio),
             qPrintable(QStringLiteral("%1 letters touch:").arg(touching) + inkRows(image, text, area)));
}

BREVIX_TEST_MAIN(TestText)
#include "tst_text.moc"
