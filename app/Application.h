#pragma once

class QApplication;

// What has to be settled before the application object exists: a
// fractional screen scale is rounded to a whole one, so that each pixel of
// the page pictures becomes a whole, sharp block of screen pixels; and the
// toolkit is kept from starting helpers or writing caches that the program
// does not need (a session bus of its own, OpenGL).
void PrepareApplication();

// Sets up the application object as every setup window expects it: the
// compiled-in fonts, the classic style and colours, the page font, the setup
// icon, and hidden windows that never end the program.
void InitialiseApplication(QApplication& application);
