// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/ApplicationTitle.h"
#include "pages/Page.h"
#include "widgets/TApplicationWindow.h"

#include <QObject>
#include <QStringView>

#include <array>
#include <memory>
#include <tuple>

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

    // The pages, one record each, in creation order; the first is the main
    // window. Everything else the set knows of its pages follows from here.
    using Owned =
        std::tuple<std::unique_ptr<TfmPrepear1>, std::unique_ptr<TfmOnExit>, std::unique_ptr<TfmExit>,
                   std::unique_ptr<TfmInstall1>, std::unique_ptr<TfmInstall2>, std::unique_ptr<TfmInstall3>,
                   std::unique_ptr<TfmInstall4>, std::unique_ptr<TfmInstall5>, std::unique_ptr<TfmInstall>,
                   std::unique_ptr<TfmReboot>, std::unique_ptr<TfmEnd>, std::unique_ptr<TfmFreeSpace>>;

public:
    static constexpr int PageCount = int(std::tuple_size_v<Owned>);

    enum class Creation { AllAtOnce, MainWindowFirst };

    explicit PageRegistry(Creation creation = Creation::AllAtOnce);
    ~PageRegistry() override;

    TfmPrepear1* fmPrepear1() const { return std::get<std::unique_ptr<TfmPrepear1>>(m_owned).get(); }
    TfmOnExit* fmOnExit() const { return made<TfmOnExit>(); }
    TfmExit* fmExit() const { return made<TfmExit>(); }
    TfmInstall1* fmInstall1() const { return made<TfmInstall1>(); }
    TfmInstall2* fmInstall2() const { return made<TfmInstall2>(); }
    TfmInstall3* fmInstall3() const { return made<TfmInstall3>(); }
    TfmInstall4* fmInstall4() const { return made<TfmInstall4>(); }
    TfmInstall5* fmInstall5() const { return made<TfmInstall5>(); }
    TfmInstall* fmInstall() const { return made<TfmInstall>(); }
    TfmReboot* fmReboot() const { return made<TfmReboot>(); }
    TfmEnd* fmEnd() const { return made<TfmEnd>(); }
    TfmFreeSpace* fmFreeSpace() const { return made<TfmFreeSpace>(); }

    // The pages in creation order; the first is the main window.
    const std::array<Page*, PageCount>& pages() const { return ensureComplete().m_pages; }
    Page* page(QStringView formName) const;

    // Whether the pages after the main window exist yet, without making them.
    bool isComplete() const { return m_made == PageCount; }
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
    // The page of class T, the set made complete first.
    template <typename T> T* made() const
    {
        return std::get<std::unique_ptr<T>>(ensureComplete().m_owned).get();
    }
    // Makes the page of the record `owned` unless it exists.
    template <typename T> void create(std::unique_ptr<T>& owned);
    const PageRegistry& ensureComplete() const;

    ApplicationTitle m_title;
    std::unique_ptr<TApplicationWindow> m_applicationWindow;
    Owned m_owned;
    // The pages made so far, in creation order.
    std::array<Page*, PageCount> m_pages{};
    int m_made = 0;
    bool m_terminated = false;
    // While pages are being made or destroyed, no page is made on reach.
    bool m_holdCreation = false;
};
