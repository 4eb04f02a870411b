// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// picturetool: draws every bitmap of the program and writes it into the
// resources folder given on the command line. A developer tool; the program
// itself only reads the files it writes, compiled in.
//
//   picturetool <resources> [--preview <folder>]
//
// --preview also writes each picture as PNG into <folder> for a quick look.

#include "BitmapFiles.h"
#include "Controls.h"
#include "ImageLists.h"
#include "Pages.h"
#include "Palette.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

enum class Kind { Bmp4, Bmp24, Icon };

struct Output {
    QString path; // relative to the resources folder
    QImage image;
    Kind kind;
    QImage mask = {}; // icons only
    // Icons only: the same icon drawn for 16 pixels, and its mask.
    QImage smallImage = {};
    QImage smallMask = {};
};

QVector<Output> everything(const Fonts& fonts)
{
    QVector<Output> outputs;
    for (const Pages::Picture& picture : Pages::all(fonts))
        outputs.append({QStringLiteral("pictures/%1.bmp").arg(picture.formName), picture.image, Kind::Bmp4});
    // Like the icons of the period, the setup icon holds a drawing of its own
    // for 16 pixels beside the 32-pixel one.
    outputs.append({QStringLiteral("icons/setup.ico"), ImageLists::setupIconOnFuchsia(32), Kind::Icon,
                    ImageLists::setupIconMask(32), ImageLists::setupIconOnFuchsia(16),
                    ImageLists::setupIconMask(16)});
    // The same two drawings on fuchsia, for the windows' icon.
    outputs.append({QStringLiteral("icons/setup.bmp"), ImageLists::setupIconOnFuchsia(32), Kind::Bmp4});
    outputs.append({QStringLiteral("icons/setup16.bmp"), ImageLists::setupIconOnFuchsia(16), Kind::Bmp4});
    outputs.append({QStringLiteral("images/drive.bmp"), ImageLists::driveImage(), Kind::Bmp4});
    for (int i = 0; i < ImageLists::StateImageCount; ++i)
        outputs.append({QStringLiteral("images/state%1.bmp").arg(i), ImageLists::stateImage(i), Kind::Bmp4});
    for (int n = 1; n <= ImageLists::MenuIconCount; ++n) {
        outputs.append({QStringLiteral("menu/img%1.bmp").arg(n), ImageLists::menuIcon(n, false), Kind::Bmp4});
        outputs.append(
            {QStringLiteral("menu/img%1a.bmp").arg(n), ImageLists::menuIcon(n, true), Kind::Bmp24});
    }
    return outputs;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}

int fail(const QString& message)
{
    QTextStream(stderr) << "picturetool: " << message << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text needs the GUI module, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws every bitmap of the program into the resources folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("resources"), QStringLiteral("The resources folder."));
    const QCommandLineOption previewOption(QStringLiteral("preview"),
                                           QStringLiteral("Also writes each picture as PNG into <folder>."),
                                           QStringLiteral("folder"));
    parser.addOption(previewOption);
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString resources = parser.positionalArguments().constFirst();
    const QString preview = parser.value(previewOption);
    if (!preview.isEmpty() && !QDir().mkpath(preview))
        return fail(QStringLiteral("cannot create %1").arg(preview));

    const QDir dir(resources);
    // The dialog font's 13-pixel strike is the 8-point face; the headings use
    // an outline face cut without antialiasing.
    const Fonts fonts{PixelFont(dir.filePath(QStringLiteral("fonts/ms_sans_serif.ttf")), 13),
                      PixelFont(dir.filePath(QStringLiteral("fonts/tahomabd.ttf")), 16, 80)};
    if (!fonts.ui.isValid() || !fonts.title.isValid())
        return fail(
            QStringLiteral("cannot load the fonts from %1").arg(dir.filePath(QStringLiteral("fonts"))));

    for (const Output& output : everything(fonts)) {
        QByteArray data;
        if (output.kind == Kind::Bmp24) {
            data = encodeBmp24(output.image);
        } else {
            QString error;
            const QImage indices = toPaletteIndices(output.image, &error);
            if (indices.isNull())
                return fail(QStringLiteral("%1: %2").arg(output.path, error));
            if (output.kind == Kind::Icon) {
                const QImage smallIndices = toPaletteIndices(output.smallImage, &error);
                if (smallIndices.isNull())
                    return fail(QStringLiteral("%1, 16 pixels: %2").arg(output.path, error));
                data = encodeIco4({{indices, output.mask}, {smallIndices, output.smallMask}});
            } else {
                data = encodeBmp4(indices);
            }
        }
        if (!writeFile(dir.filePath(output.path), data))
            return fail(QStringLiteral("cannot write %1").arg(dir.filePath(output.path)));
        if (!preview.isEmpty()) {
            const QString name = QString(output.path).replace(QLatin1Char('/'), QLatin1Char('_'));
            output.image.save(
                QDir(preview).filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".png")));
            if (output.kind == Kind::Icon)
                output.smallImage.save(
                    QDir(preview).filePath(QFileInfo(name).completeBaseName() + QStringLiteral("_16.png")));
        }
    }
    return 0;
}
