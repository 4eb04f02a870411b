// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Caption.h"

Caption readCaption(const QString& caption)
{
    Caption read;
    read.text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an "&" is kept as it is, so "&&" gives "&".
        const bool marked = caption.at(i) == QLatin1Char('&');
        if (marked && ++i >= caption.size())
            break;
        if (marked && read.accelerator < 0 && caption.at(i) != QLatin1Char('&') && caption.at(i).isPrint())
            read.accelerator = read.text.size();
        read.text.append(caption.at(i));
    }
    return read;
}
