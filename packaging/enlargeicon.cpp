// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Build step: writes the setup icon in each size an icon theme asks for, as
// PNG files, without ever blending two icon pixels. The icon file holds a
// drawing for each of its sizes (32 and 16 pixels). A theme size that is a
// whole multiple of a drawing is that drawing enlarged, every pixel a
// hard-edged block, from the largest drawing that fits so (48 from 16, 64
// from 32). A size that is a multiple of none is the largest drawing that
// fits it, centred and left undrawn around (22 and 24: the 16-pixel drawing
// with a clear margin), as classic icons stood in taller bars.
// enlargeicon <icon file> <theme folder> <name> <size>...
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// The icon of `size` pixels made from `drawings` (largest first).
QImage iconOfSize(const QList<QImage>& drawings, int size)
{
    for (const QImage& drawing : drawings) {
        if (size % drawing.width() == 0 && size % drawing.height() == 0)
            return drawing.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    for (const QImage& drawing : drawings) {
        if (drawing.width() > size || drawing.height() > size)
            continue;
        QImage padded(size, size, QImage::Format_ARGB32);
        padded.fill(Qt::transparent);
        QPainter painter(&padded);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage((size - drawing.width()) / 2, (size - drawing.height()) / 2, drawing);
        return padded;
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: enlargeicon <icon file> <theme folder> <name> <size>...\n");
        return 2;
    }
    QImageReader reader(arguments.at(1));
    QList<QImage> drawings;
    do {
        const QImage drawing = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (drawing.isNull())
            break;
        drawings.append(drawing);
    } while (reader.jumpToNextImage());
    if (drawings.isEmpty()) {
        std::fprintf(stderr, "enlargeicon: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    std::sort(drawings.begin(), drawings.end(),
              [](const QImage& a, const QImage& b) { return a.width() > b.width(); });

    for (const QString& argument : arguments.mid(4)) {
        const int size = argument.toInt();
        const QImage icon = size > 0 ? iconOfSize(drawings, size) : QImage();
        if (icon.isNull()) {
            std::fprintf(stderr, "enlargeicon: no drawing of the icon fits %s pixels\n",
                         qPrintable(argument));
            return 1;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments.at(2)).arg(size);
        QDir().mkpath(folder);
        QImageWriter writer(QStringLiteral("%1/%2.png").arg(folder, arguments.at(3)), "png");
        if (!writer.write(icon)) {
            std::fprintf(stderr, "enlargeicon: %s\n", qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
