#include "app/Application.h"
#include "app/PageRegistry.h"
#include "pages/Uprepear1.h"

int main(int, char* argv[])
{
    // The program takes no arguments: none may change what it shows.
    int argumentCount = 1;
    SetupApplication application(argumentCount, argv);

    PageRegistry pages(PageRegistry::Creation::MainWindowFirst);
    // Ends the message loop as it stands: quit() would first ask every shown
    // window to close, and a page may refuse.
    QObject::connect(&pages, &PageRegistry::terminateRequested, &application,
                     [] { QCoreApplication::exit(0); });
    pages.fmPrepear1()->Show();
    return application.exec();
}
