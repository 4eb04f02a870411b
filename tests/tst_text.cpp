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

#include <QAbstractButton>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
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
    QList<DrawnText> texts{{page->objectName(), page->windowTitle(), page->font()}};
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

private:
    std::unique_ptr<PageRegistry> registry;
};

void TestText::initTestCase()
{
    registry = std::make_unique<PageRegistry>();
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
    for (const TComponentEntry& entry : componentTable())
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
    page->Show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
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

BREVIX_TEST_MAIN(TestText)
#include "tst_text.moc"
