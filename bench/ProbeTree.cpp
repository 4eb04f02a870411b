// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProbeTree.h"

#include "app/PageRegistry.h"
#include "pages/UInstall5.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TTreeView.h"

#include "ProbeSupport.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// Nodes whose every ancestor is expanded: the rows the tree shows.
int shownNodes(const TfmInstall5* page)
{
    int shown = 0;
    for (int i = 0; i < page->nodeCount(); ++i) {
        bool open = true;
        for (const QTreeWidgetItem* up = page->treeNode(i)->parent(); up && open; up = up->parent())
            open = up->isExpanded();
        shown += open ? 1 : 0;
    }
    return shown;
}

// Each step runs once the previous one's frame is on screen; the steps are
// the user's: open the whole tree, pick the root, set its whole branch from
// the compact disc, open the install-state menu on its icon (twice).
class TreeRun final : public QObject {
public:
    explicit TreeRun(TfmInstall5* page)
        : QObject(page)
        , m_page(page)
    {}

    void start()
    {
        FrameWatch::onFirstFrame(m_page, [this] { settle([this] { expand(); }); });
        m_page->Show();
    }

private:
    // A short pause, so that no step is timed together with the repaints
    // that the previous one left behind.
    void settle(std::function<void()> next) { QTimer::singleShot(100, this, std::move(next)); }

    void expand()
    {
        QWidget* rows = m_page->TreeView1->viewport();
        const qint64 before = monotonicNs();
        FrameWatch::onFirstFrame(rows, [this, before] {
            report("expand_ns", monotonicNs() - before);
            report("expand_nodes", shownNodes(m_page));
            settle([this] { selectRoot(); });
        });
        m_page->TreeView1->expandAll();
    }

    void selectRoot()
    {
        m_page->TreeView1->setCurrentItem(m_page->treeNode(0));
        settle([this] { walk(); });
    }

    void walk()
    {
        QWidget* rows = m_page->TreeView1->viewport();
        const qint64 before = monotonicNs();
        FrameWatch::onFirstFrame(rows, [this, before] {
            report("walk_paint_ns", monotonicNs() - before);
            int changed = 0;
            for (int i = 0; i < m_page->nodeCount(); ++i)
                changed += m_page->componentImage(i) == 4 ? 1 : 0;
            report("walk_nodes", changed);
            settle([this] {
                openMenu("menu_ns", [this] { openMenu("menu_again_ns", [] { QCoreApplication::exit(0); }); });
            });
        });
        m_page->N5Click();
        report("walk_ns", monotonicNs() - before);
    }

    // As a left click on the root's icon: the page's click handler opens it.
    void openMenu(const char* key, std::function<void()> next)
    {
        TRxPopupMenu* menu = m_page->RxPopupMenu1;
        const qint64 before = monotonicNs();
        FrameWatch::onFirstFrame(menu, [this, menu, key, before, next] {
            report(key, monotonicNs() - before);
            settle([this, menu, next] {
                menu->hide();
                settle(next);
            });
        });
        m_page->LastMouseX = 36 * m_page->nodeLevel(m_page->CurrentNodeIndex) + 36 + 16;
        m_page->LastMouseY = 8;
        m_page->TreeView1Click();
        if (!menu->isVisible()) {
            report("menu_not_opened", 1);
            QCoreApplication::exit(0);
        }
    }

    TfmInstall5* m_page;
};

} // namespace

void runTreeProbe(PageRegistry& pages)
{
    TfmInstall5* page = pages.fmInstall5();
    if (!page || !page->TreeView1 || !page->RxPopupMenu1 || page->nodeCount() == 0) {
        report("tree_unavailable", 1);
        QCoreApplication::exit(0);
        return;
    }
    (new TreeRun(page))->start();
}
