#pragma once

class QApplication;

// What has to be settled before the application object exists: a
// fractional screen scale is rounded to a whole one, so that each pixel of
// the page pictures becomes a whole, sharp block of screen pixels.
void PrepareApplication();

// Sets up the application object as every setup window expects it: the
// compiled-in fonts, the classic style and colours, the page font, the setup
// icon, and hidden windows that never end the program.
void InitialiseApplication(QApplication& application);
