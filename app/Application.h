#pragma once

class QApplication;

// Sets up the application object as every setup window expects it: the
// compiled-in fonts, the classic style and colours, the page font, the setup
// icon, and hidden windows that never end the program.
void InitialiseApplication(QApplication& application);
