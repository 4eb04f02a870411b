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
