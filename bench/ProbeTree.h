// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class PageRegistry;

// Times the component tree and its install-state menu on the shown
// component page; reports "tree_unavailable" where the page has neither.
void runTreeProbe(PageRegistry& pages);
