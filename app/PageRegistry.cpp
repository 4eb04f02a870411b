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

template <typename T> T* PageRegistry::create(int index)
{
    auto page = std::make_unique<T>(*this);
    T* raw = page.get();
    m_owned[index] = std::move(page);
    m_pages[index] = raw;
    raw->FormCreate();
    return raw;
}

PageRegistry::PageRegistry(Creation creation)
{
    m_fmPrepear1 = create<TfmPrepear1>(0);

    if (TApplicationWindow::isSupported()) {
        m_applicationWindow = std::make_unique<TApplicationWindow>();
        m_applicationWindow->setApplicationTitle(m_title.text());
        // Close on the task-bar entry is the main window's close, which it refuses.
        connect(m_applicationWindow.get(), &TApplicationWindow::closeRequested, m_fmPrepear1,
                &TPage::Close);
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
        m_fmPrepear1->installEventFilter(this);
}

bool PageRegistry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fmPrepear1 && event->type() == QEvent::Paint) {
        m_fmPrepear1->removeEventFilter(this);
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
    m_fmPrepear1->removeEventFilter(this);
    // Pages reach one another while they are made; those not made yet are
    // simply not there, as in a set made all at once.
    m_holdCreation = true;
    m_fmOnExit = create<TfmOnExit>(1);
    m_fmExit = create<TfmExit>(2);
    m_fmInstall1 = create<TfmInstall1>(3);
    m_fmInstall2 = create<TfmInstall2>(4);
    m_fmInstall3 = create<TfmInstall3>(5);
    m_fmInstall4 = create<TfmInstall4>(6);
    m_fmInstall5 = create<TfmInstall5>(7);
    m_fmInstall = create<TfmInstall>(8);
    m_fmReboot = create<TfmReboot>(9);
    m_fmEnd = create<TfmEnd>(10);
    m_fmFreeSpace = create<TfmFreeSpace>(11);
    m_holdCreation = false;
    emit pagesCreated();
}

PageRegistry::~PageRegistry()
{
    m_holdCreation = true;
    // Later pages may refer to earlier ones while they go.
    for (auto it = m_owned.rbegin(); it != m_owned.rend(); ++it)
        it->reset();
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
