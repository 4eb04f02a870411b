// Build step: writes the 32 × 32 setup icon and its whole-number enlargements
// as PNG files for the icon theme, every pixel becoming a hard-edged block.
// enlargeicon <icon file> <theme folder> <name> <size>...
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: enlargeicon <icon file> <theme folder> <name> <size>...\n");
        return 2;
    }
    const QImage icon = QImage(arguments.at(1)).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) {
        std::fprintf(stderr, "enlargeicon: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (const QString& argument : arguments.mid(4)) {
        const int size = argument.toInt();
        if (size <= 0 || size % icon.width() != 0 || size % icon.height() != 0) {
            std::fprintf(stderr, "enlargeicon: %s is no whole multiple of the icon\n", qPrintable(argument));
            return 1;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments.at(2)).arg(size);
        QDir().mkpath(folder);
        // Nearest-neighbour sampling: no blending between icon pixels.
        const QImage enlarged = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QImageWriter writer(QStringLiteral("%1/%2.png").arg(folder, arguments.at(3)), "png");
        if (!writer.write(enlarged)) {
            std::fprintf(stderr, "enlargeicon: %s\n", qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
