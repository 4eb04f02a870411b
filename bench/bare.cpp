// The yardstick: a bare Qt Widgets program with one window the size of the
// preparation window. It quits once its first frame is painted, or with
// "idle" stays up doing nothing.

#include "ProbeSupport.h"

#include <QApplication>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool idle = argc > 1 && std::strcmp(argv[1], "idle") == 0;
    int argumentCount = 1;
    QApplication application(argumentCount, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Kerbolt"));
    window.resize(378, 120);
    FrameWatch::onFirstFrame(&window, [&application, idle] {
        report("painted", monotonicNs());
        report("hwm_kb", statusKb("VmHWM:"));
        if (!idle)
            application.exit(0);
    });
    window.show();
    return application.exec();
}
