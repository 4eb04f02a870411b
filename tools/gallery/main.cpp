// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writes a PNG of every setup window, live controls included, as a user sees
// it at a typical moment of a run: gallery <folder>.
#include "app/Application.h"
#include "app/PageRegistry.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UInstall5.h"
#include "pages/UInstallation.h"
#include "pages/Uinstall3.h"
#include "pages/Uprepear1.h"
#include "widgets/TEdit.h"
#include "widgets/TPage.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TTreeView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <cstdio>

namespace {

bool save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!image.save(path)) {
        std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    SetupApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a PNG of every window, as a run shows it."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the pictures go."));
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    QDir folder(parser.positionalArguments().constFirst());
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "gallery: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }

    PageRegistry pages;
    pages.fmPrepear1()->Timer1->stop();

    pages.fmInstall2()->edName->setText(QStringLiteral("Андрей Соколов"));
    pages.fmInstall2()->edIO->setText(QStringLiteral("А.С."));
    pages.fmInstall2()->edOrg->setText(QStringLiteral("ООО «Северный ветер»"));
    pages.fmInstall2()->btnNextClick();
    pages.fmInstall3()->Hide();
    pages.fmInstall3()->RadioButton1->setChecked(true);
    pages.fmInstall3()->RadioButton1Click();

    TfmInstall5* components = pages.fmInstall5();
    for (int index : {0, 1, 77, 78})
        components->treeNode(index)->setExpanded(true);
    components->TreeView1->setCurrentItem(components->treeNode(79));
    // As after a click on the node: the tree has the focus, so the selection shows.
    components->TreeView1->setFocus(Qt::OtherFocusReason);

    TfmInstall* progress = pages.fmInstall();
    progress->Timer1->stop();

    bool ok = true;
    for (TPage* page : pages.pages()) {
        page->show();
        if (page == progress) {
            progress->Timer1->stop();
            for (int tick = 0; tick < 137; ++tick)
                progress->Timer1Timer();
        }
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page))
            std::fprintf(stderr, "gallery: %s did not become active\n", qPrintable(page->formName()));
        QTest::qWait(20);
        // The whole window as the program draws it, its frame included.
        ok = save(page->grab().toImage(), folder, page->formName()) && ok;
        page->hide();
    }

    // The install-state menu, opened on a node's icon, with one item highlighted.
    components->show();
    components->RxPopupMenu1->popup(0, 0);
    components->RxPopupMenu1->setHighlighted(3);
    QTest::qWait(20);
    ok = save(components->RxPopupMenu1->grab().toImage(), folder, QStringLiteral("menu")) && ok;
    components->RxPopupMenu1->hide();
    components->hide();
    return ok ? 0 : 1;
}
