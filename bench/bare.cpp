// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The yardstick: a bare Qt Widgets program with one window the size of the
// preparation window. It quits once its first frame is painted.
//   brevix-bench-bare         the window alone
//   brevix-bench-bare label   with one line of text, so that it pays for the
//                             font set-up that any program showing text pays
//   brevix-bench-bare idle    the window alone, staying up doing nothing

#include "ProbeSupport.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "";
    const bool idle = std::strcmp(mode, "idle") == 0;
    int argumentCount = 1;
    const qint64 entered = monotonicNs();
    QApplication application(argumentCount, argv);
    const qint64 applicationMade = monotonicNs();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Kerbolt"));
    window.resize(378, 120);
    if (std::strcmp(mode, "label") == 0)
        (new QLabel(QStringLiteral("Идет подготовка к установке..."), &window))->setGeometry(48, 16, 159, 13);
    FrameWatch::onFirstFrame(&window, [&application, idle, entered, applicationMade] {
        report("painted", monotonicNs());
        reportMemory();
        report("main_entered", entered);
        report("application_made", applicationMade);
        if (!idle)
            application.exit(0);
    });
    window.show();
    return application.exec();
}
