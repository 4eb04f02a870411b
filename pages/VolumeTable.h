// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QRect>

class QWidget;
class TListView;

// The table of the two volumes that the destination page and the disk-space
// dialog share. The volumes are invented: no drive is ever queried.

// The report list with its five columns and the drive image; no rows yet.
TListView* createVolumeTable(QWidget* page, const QRect& geometry);

// Adds the two rows, "C:" and then "D:".
void addVolumeRows(TListView* table);

// The small image of the rows: a hard drive, its fuchsia background clear.
QIcon driveImage();
