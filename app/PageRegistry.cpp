// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PageRegistry.h"

#include "pages/UEnd.h"
#include "pages/UExit.h"
#include "pages/UFreeSpace.h"
#include "pages/UInstall1.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UInstall5.h"
#include "pages/UInstallation.h"
#include "pages/UOnExit.h"
#include "pages/UReboot.h"
#include "pages/Uinstall3.h"
#include "pages/Uprepear1.h"

#include <QEvent>

#include <utility>

namespace {

// Ends each record's page, the last made first: later pages may refer to
// earlier ones while they go.
template <typename Tuple, std::size_t... I> void destroyLastFirst(Tuple& owned, std::index_sequence<I...>)
{
    (std::get<sizeof...(I) - 1 - I>(owned).reset(), ...);
}

} // namespace

template <typename T> void PageRegistry::create(std::unique_ptr<T>& owned)
{
    if (owned)
        return;
    owned = std::make_unique<T>(*this);
    m_pages[m_made++] = owned.get();
    owned->FormCreate();
}

PageRegistry::PageRegistry(Creation creation)
{
    // The first record is the main window.
    create(std::get<0>(m_owned));

    if (TApplicationWindow::isSupported()) {
        m_applicationWindow = std::make_unique<TApplicationWindow>();
        m_applicationWindow->setApplicationTitle(m_title.text());
        // Close on the task-bar entry is the main window's close, which it refuses.
        connect(m_applicationWindow.get(), &TApplicationWindow::closeRequested, fmPrepear1(), &TPage::Close);
    }
    connect(&m_title, &ApplicationTitle::changed, this, [this](const QString& text) {
        if (m_applicationWindow)
            m_applicationWindow->setApplicationTitle(text);
        for (Page* page : m_pages) {
            if (page)
                page->setWindowIconText(text);
        }
    });

    if (creation == Creation::AllAtOnce)
        createRemainingPages();
    else
        fmPrepear1()->installEventFilter(this);
}

bool PageRegistry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fmPrepear1() && event->type() == QEvent::Paint) {
        fmPrepear1()->removeEventFilter(this);
        // Queued, so that the frame reaches the screen before the rest is made.
        QMetaObject::invokeMethod(this, &PageRegistry::createRemainingPages, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

const PageRegistry& PageRegistry::ensureComplete() const
{
    // Every page set is created non-const; making its pages is not a change
    // any caller can see.
    if (!isComplete() && !m_holdCreation)
        const_cast<PageRegistry*>(this)->createRemainingPages();
    return *this;
}

void PageRegistry::createRemainingPages()
{
    if (isComplete() || m_holdCreation)
        return;
    fmPrepear1()->removeEventFilter(this);
    // Pages reach one another while they are made; those not made yet are
    // simply not there, as in a set made all at once.
    m_holdCreation = true;
    std::apply([this](auto&... owned) { (create(owned), ...); }, m_owned);
    m_holdCreation = false;
    emit pagesCreated();
}

PageRegistry::~PageRegistry()
{
    m_holdCreation = true;
    destroyLastFirst(m_owned, std::make_index_sequence<PageCount>());
    m_applicationWindow.reset();
}

Page* PageRegistry::page(QStringView formName) const
{
    for (Page* page : pages()) {
        if (page && page->formName() == formName)
            return page;
    }
    return nullptr;
}

void PageRegistry::Terminate()
{
    m_terminated = true;
    emit terminateRequested();
}
