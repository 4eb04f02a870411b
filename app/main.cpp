#include "app/Application.h"
#include "app/PageRegistry.h"
#include "pages/Uprepear1.h"

#include <QApplication>

int main(int, char* argv[]) {
    // The program takes no arguments: none may change what it shows.
    int argumentCount = 1;
    PrepareApplication();
    QApplication application(argumentCount, argv);
    InitialiseApplication(application);

    PageRegistry pages;
    QObject::connect(&pages, &PageRegistry::terminateRequested, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    pages.fmPrepear1()->Show();
    return application.exec();
}
