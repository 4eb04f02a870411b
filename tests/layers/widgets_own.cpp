// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Built with the toolkit layer's include path only: its own headers are there.
#include "widgets/TPage.h"
#include "widgets/TRxPopupMenu.h"
