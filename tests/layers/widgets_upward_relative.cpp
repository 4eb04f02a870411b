// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Built where a file of the toolkit layer sits: a page, named by the path
// from the toolkit's folder to the pages' folder in the source tree, is not
// there either, so this must not build.
#include "../pages/Page.h"
