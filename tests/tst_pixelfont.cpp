// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The outline forms of the page font that the program loads (the regular one
// on scaled screens, the bold one on every screen) are committed; they must
// be what the generator makes of the bitmap font that is committed beside
// them.

#include "OutlineFont.h"

#include <QDir>
#include <QFile>

#include <QTest>

Q_DECLARE_METATYPE(StrikeWeight)

class TestPixelFont final : public QObject {
    Q_OBJECT

private slots:
    void committedFontIsFresh_data();
    void committedFontIsFresh();
    void refusesFontsWithoutTheStrike_data();
    void refusesFontsWithoutTheStrike();

private:
    // A committed file of the resources folder.
    static QByteArray resource(const char* path)
    {
        QFile file(QDir(QStringLiteral(BREVIX_RESOURCES)).filePath(QLatin1String(path)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void TestPixelFont::committedFontIsFresh_data()
{
    QTest::addColumn<StrikeWeight>("weight");
    QTest::addColumn<QString>("output");
    QTest::newRow("regular") << StrikeWeight::Regular << QString::fromLatin1(PagePixelFont::output);
    QTest::newRow("bold") << StrikeWeight::Bold << QString::fromLatin1(PagePixelFont::boldOutput);
}

void TestPixelFont::committedFontIsFresh()
{
    QFETCH(StrikeWeight, weight);
    QFETCH(QString, output);
    const QByteArray source = resource(PagePixelFont::source);
    QVERIFY(!source.isEmpty());
    const QByteArray committed = resource(qPrintable(output));
    QVERIFY2(committed == pagePixelFont(source, weight),
             "resources/fonts is stale: run tools/pixelfont on the resources folder and commit the result");
}

void TestPixelFont::refusesFontsWithoutTheStrike_data()
{
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<int>("strikePixels");

    const QByteArray source = resource(PagePixelFont::source);
    QTest::newRow("empty") << QByteArray() << PagePixelFont::strikePixels;
    QTest::newRow("header only") << source.left(12) << PagePixelFont::strikePixels;
    QTest::newRow("cut in the table directory") << source.left(40) << PagePixelFont::strikePixels;
    QTest::newRow("cut in the tables") << source.left(source.size() / 2) << PagePixelFont::strikePixels;
    QTest::newRow("no strike of that size") << source << 12;
    QTest::newRow("outline font") << resource(PagePixelFont::output) << PagePixelFont::strikePixels;
}

void TestPixelFont::refusesFontsWithoutTheStrike()
{
    QFETCH(QByteArray, font);
    QFETCH(int, strikePixels);
    QVERIFY(outlineFromBitmapStrike(font, strikePixels, PagePixelFont::emPixels).isEmpty());
}

QTEST_APPLESS_MAIN(TestPixelFont)
#include "tst_pixelfont.moc"
