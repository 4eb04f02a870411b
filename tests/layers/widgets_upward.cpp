// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Built with the toolkit layer's include path only: a page, or the page set,
// is not there, so this must not build.
#include "pages/Page.h"
