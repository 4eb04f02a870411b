#pragma once

class PageRegistry;

// Times the component tree and its install-state menu on the shown
// component page; reports "tree_unavailable" where the page has neither.
void runTreeProbe(PageRegistry& pages);
