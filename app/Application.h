// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

class PageRegistry;

// The application object as the program makes it: the toolkit settled before
// the object exists, then the object set up for the pages. The program, its
// benchmark, the gallery and the test suites all start through it, so that
// each sees the program's own set-up.
class SetupApplication final : public QApplication {
    Q_OBJECT

public:
    // argc must outlive the object, as for QApplication.
    SetupApplication(int& argc, char** argv);
};

// What has to be settled before the application object exists: a
// fractional screen scale, however it is asked for, is rounded to the
// nearest whole one, so that each pixel of the page pictures becomes a
// whole, sharp block of screen pixels; and the toolkit is kept from starting
// helpers or writing caches that the program does not need (a session bus
// of its own, OpenGL).
void prepareApplication();

// Sets up the application object as every setup window expects it: the
// compiled-in fonts, the classic style and colours, the page font, the setup
// icon, and hidden windows that never end the program.
void initialiseApplication(QApplication& application);

// Ends the message loop as it stands when a page of `pages` asks the
// application to terminate: quit() would first ask every shown window to
// close, and a page may refuse.
void endOnTerminate(PageRegistry& pages);

// Starts a run on `pages` as the program does: it ends on a terminate
// request, and the main window is shown. The message loop is the caller's.
void startSetup(PageRegistry& pages);
