#pragma once

#include "widgets/TPage.h"

class PageRegistry;

// A setup page: a classic window of a page set, through which its handlers
// reach the other pages. Shown, it follows the title rule: its caption
// becomes the application title that the task bar shows.
class Page : public TPage {
    Q_OBJECT

public:
    Page(PageRegistry& registry, const TPageDescription& description);

    PageRegistry& registry() const { return m_registry; }

protected:
    void FormShow() override;

private:
    PageRegistry& m_registry;
};
