// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"
#include "app/PageRegistry.h"

int main(int, char* argv[])
{
    // The program takes no arguments: none may change what it shows.
    int argumentCount = 1;
    SetupApplication application(argumentCount, argv);

    PageRegistry pages(PageRegistry::Creation::MainWindowFirst);
    startSetup(pages);
    return application.exec();
}
