// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"

#include "app/PageRegistry.h"
#include "pages/AccessibleTexts.h"
#include "pages/Uprepear1.h"
#include "widgets/ResourceData.h"
#include "widgets/TAccessibility.h"
#include "widgets/TBitmap.h"
#include "widgets/TClassicStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QList>

#include <sys/stat.h>

namespace {

QtMessageHandler previousHandler = nullptr;

// The bitmap UI font makes the font engine complain about its bearings on
// every use; the complaint says nothing about the program.
void messageFilter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("minimum bearings")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Whether the session has a message bus that libdbus finds without
// launching one: one named in the environment, or the user's bus in the
// runtime folder (where libdbus looks next).
bool sessionBusExists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status;
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &status) == 0 &&
           S_ISSOCK(status.st_mode);
}

// The setup icon, from the bitmaps that have its two drawings on fuchsia
// where the icon file has its mask: read by our own decoder, they need no
// image plugin loaded. A title or task bar asking for 16 pixels gets the
// small drawing, not a reduction of the large one.
QIcon setupIcon()
{
    QIcon icon;
    for (const char* path : {":/icons/setup.bmp", ":/icons/setup16.bmp"})
        icon.addPixmap(
            QPixmap::fromImage(clearedColourKey(loadBitmap(QString::fromLatin1(path)), MaskColour)));
    return icon;
}

// The whole factor nearest to `factor` (a half rounds up), never below 1.
QByteArray wholeFactor(double factor)
{
    return QByteArray::number(qMax(1, qRound(factor)));
}

// A scale factor as Qt reads it from the environment, rounded to a whole one;
// text that is no factor is left for Qt to ignore.
QByteArray wholeFactorText(const QByteArray& text)
{
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    return ok && factor > 0 ? wholeFactor(factor) : text;
}

// Rounds every factor of a screen list ("1.5;2" or "HDMI-1=1.5;DP-1=2"),
// keeping the screen names.
QByteArray wholeScreenFactors(const QByteArray& list)
{
    QList<QByteArray> screens = list.split(';');
    for (QByteArray& screen : screens) {
        const qsizetype equals = screen.lastIndexOf('=');
        screen = screen.left(equals + 1) + wholeFactorText(screen.mid(equals + 1));
    }
    return screens.join(';');
}

} // namespace

SetupApplication::SetupApplication(int& argc, char** argv)
    : QApplication((prepareApplication(), argc), argv)
{
    initialiseApplication(*this);
}

void prepareApplication()
{
    // A Wayland compositor places every window itself, so that the centred
    // and fixed places of the pages would be lost. Where an X server is at
    // hand as well (Xwayland), the program runs through it, unless the user
    // chose a platform; without one it runs on Wayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    // A screen's own resolution, the toolkit's overall factor and its
    // per-screen factors can each ask for a fractional scale; each is
    // rounded to the nearest whole factor, so their product is whole too.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", wholeFactorText(qgetenv("QT_SCALE_FACTOR")));
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        qputenv("QT_SCREEN_SCALE_FACTORS", wholeScreenFactors(qgetenv("QT_SCREEN_SCALE_FACTORS")));
    // Without a session bus, libdbus would launch one that outlives us; accessibility then stays off.
    if (!sessionBusExists())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // The widgets paint in software; OpenGL would only load a driver that keeps a shader cache.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
}

void initialiseApplication(QApplication& application)
{
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(messageFilter);

    // Qt cannot enlarge a bitmap font: on a scaled screen the page font is
    // its 13-pixel strike as outlines (made by tools/pixelfont), which scale
    // pixel for pixel.
    QFontDatabase::addApplicationFontFromData(
        resourceData(application.devicePixelRatio() > 1.0 ? QStringLiteral(":/fonts/ms_sans_serif_pixels.ttf")
                                                          : QStringLiteral(":/fonts/ms_sans_serif.ttf")));
    // Its bold face, made by the same tool at every scale: the strike
    // emboldened by one pixel and advanced one pixel wider, so that the
    // letters of a bold caption keep their gaps.
    QFontDatabase::addApplicationFontFromData(
        resourceData(QStringLiteral(":/fonts/ms_sans_serif_bold_pixels.ttf")));
    QFontDatabase::addApplicationFontFromData(
        resourceData(QStringLiteral(":/fonts/LiberationSerif-Bold.ttf")));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));

    auto* style = new TClassicStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    // The page font would otherwise join "TM" into "™" and three dots into
    // an ellipsis.
    font.setStyleStrategy(ClassicTextStrategy);
    QApplication::setFont(font);

    QApplication::setWindowIcon(setupIcon());
    application.setQuitOnLastWindowClosed(false);
    application.setApplicationName(QStringLiteral("brevix-setup"));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.telvaro.BrevixSetup"));
    installAccessibility(describeForAssistiveTechnology);
}

void endOnTerminate(PageRegistry& pages)
{
    QObject::connect(&pages, &PageRegistry::terminateRequested, qApp, [] { QCoreApplication::exit(0); });
}

void startSetup(PageRegistry& pages)
{
    endOnTerminate(pages);
    pages.fmPrepear1()->Show();
}
