#pragma once

#include "app/ApplicationTitle.h"
#include "pages/Page.h"
#include "widgets/TApplicationWindow.h"

#include <QObject>
#include <QStringView>

#include <array>
#include <memory>

class TfmPrepear1;
class TfmOnExit;
class TfmExit;
class TfmInstall1;
class TfmInstall2;
class TfmInstall3;
class TfmInstall4;
class TfmInstall5;
class TfmInstall;
class TfmReboot;
class TfmEnd;
class TfmFreeSpace;

// The set of setup pages: each page once, created in a fixed order and kept
// until the set is destroyed. Handlers reach other pages through it by form
// name. All state of a run belongs to one page set, so any number of sets can
// be created and destroyed one after another.
//
// The program makes the main window first and the other pages once that
// window has painted its first frame, so that it shows the instant it is
// started; whoever reaches another page sooner has the rest made there and
// then, in the same order. To its users the set is always complete.
class PageRegistry final : public QObject {
    Q_OBJECT

public:
    static constexpr int PageCount = 12;

    enum class Creation { AllAtOnce, MainWindowFirst };

    explicit PageRegistry(Creation creation = Creation::AllAtOnce);
    ~PageRegistry() override;

    TfmPrepear1* fmPrepear1() const { return m_fmPrepear1; }
    TfmOnExit* fmOnExit() const { return ensureComplete().m_fmOnExit; }
    TfmExit* fmExit() const { return ensureComplete().m_fmExit; }
    TfmInstall1* fmInstall1() const { return ensureComplete().m_fmInstall1; }
    TfmInstall2* fmInstall2() const { return ensureComplete().m_fmInstall2; }
    TfmInstall3* fmInstall3() const { return ensureComplete().m_fmInstall3; }
    TfmInstall4* fmInstall4() const { return ensureComplete().m_fmInstall4; }
    TfmInstall5* fmInstall5() const { return ensureComplete().m_fmInstall5; }
    TfmInstall* fmInstall() const { return ensureComplete().m_fmInstall; }
    TfmReboot* fmReboot() const { return ensureComplete().m_fmReboot; }
    TfmEnd* fmEnd() const { return ensureComplete().m_fmEnd; }
    TfmFreeSpace* fmFreeSpace() const { return ensureComplete().m_fmFreeSpace; }

    // The pages in creation order; the first is the main window.
    const std::array<Page*, PageCount>& pages() const { return ensureComplete().m_pages; }
    Page* page(QStringView formName) const;

    // Whether the pages after the main window exist yet, without making them.
    bool isComplete() const { return m_pages.back() != nullptr; }
    // Makes the pages not made yet; does nothing once the set is complete.
    void createRemainingPages();

    ApplicationTitle& title() { return m_title; }
    // The window that owns the program's task-bar entry; null where the
    // platform has none (the pages are then entries of their own).
    TApplicationWindow* applicationWindow() const { return m_applicationWindow.get(); }

    // Asks the message loop to end; the program ends when it returns.
    void Terminate();
    bool isTerminated() const { return m_terminated; }

signals:
    void terminateRequested();
    // The last page has been made.
    void pagesCreated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename T> T* create(int index);
    const PageRegistry& ensureComplete() const;

    ApplicationTitle m_title;
    std::unique_ptr<TApplicationWindow> m_applicationWindow;
    std::array<std::unique_ptr<Page>, PageCount> m_owned;
    std::array<Page*, PageCount> m_pages{};
    TfmPrepear1* m_fmPrepear1 = nullptr;
    TfmOnExit* m_fmOnExit = nullptr;
    TfmExit* m_fmExit = nullptr;
    TfmInstall1* m_fmInstall1 = nullptr;
    TfmInstall2* m_fmInstall2 = nullptr;
    TfmInstall3* m_fmInstall3 = nullptr;
    TfmInstall4* m_fmInstall4 = nullptr;
    TfmInstall5* m_fmInstall5 = nullptr;
    TfmInstall* m_fmInstall = nullptr;
    TfmReboot* m_fmReboot = nullptr;
    TfmEnd* m_fmEnd = nullptr;
    TfmFreeSpace* m_fmFreeSpace = nullptr;
    bool m_terminated = false;
    // While pages are being made or destroyed, no page is made on reach.
    bool m_holdCreation = false;
};
