#include "pages/Page.h"

#include "app/ApplicationTitle.h"
#include "app/PageRegistry.h"

Page::Page(PageRegistry& registry, const TPageDescription& description)
    : TPage(description)
    , m_registry(registry)
{
    setWindowIconText(registry.title().text());
}

void Page::FormShow()
{
    m_registry.title().set(caption());
}
