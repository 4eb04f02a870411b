// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class PageRegistry;

// Creates each page once more, several times over, and reports the best
// time of each ("page <form name> <ns>"): where the creation time goes.
void runPagesProbe(PageRegistry& pages);
