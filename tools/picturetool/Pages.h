// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"

#include <QImage>
#include <QString>
#include <QVector>

namespace Pages {

struct Picture {
    QString formName;
    QImage image;
};

// The twelve page pictures, in the order the pages are created.
QVector<Picture> all(const Fonts& fonts);

} // namespace Pages
