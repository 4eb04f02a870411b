// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// pixelfont: writes the outline forms of the page font into the resources
// folder given on the command line: the regular one, which the program uses
// on scaled screens, and the bold one, which it uses at every scale. A
// developer tool; its output is committed.
//
//   pixelfont <resources>

#include "OutlineFont.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <utility>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "Writes the page font's %1-pixel strike, regular and bold, as outline fonts of pixel squares.")
            .arg(PagePixelFont::strikePixels));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("resources"), QStringLiteral("The resources folder."));
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QDir resources(parser.positionalArguments().constFirst());
    QFile source(resources.filePath(QLatin1String(PagePixelFont::source)));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pixelfont: cannot read %s\n", qPrintable(source.fileName()));
        return 1;
    }
    const QByteArray pageFont = source.readAll();
    for (const auto& [weight, path] : {std::pair(StrikeWeight::Regular, PagePixelFont::output),
                                       std::pair(StrikeWeight::Bold, PagePixelFont::boldOutput)}) {
        const QByteArray font = pagePixelFont(pageFont, weight);
        if (font.isEmpty()) {
            std::fprintf(stderr, "pixelfont: %s has no %d-pixel strike\n", qPrintable(source.fileName()),
                         PagePixelFont::strikePixels);
            return 1;
        }
        QSaveFile output(resources.filePath(QLatin1String(path)));
        if (!output.open(QIODevice::WriteOnly) || output.write(font) != font.size() || !output.commit()) {
            std::fprintf(stderr, "pixelfont: cannot write %s\n", qPrintable(output.fileName()));
            return 1;
        }
        std::printf("%s\n", qPrintable(output.fileName()));
    }
    return 0;
}
