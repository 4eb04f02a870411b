// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A caption as the classic controls show it and the keyboard takes it: "&"
// marks the character after it as the accelerator, drawn underlined, "&&"
// stands for one "&", and an "&" at the end stands for nothing. The first
// mark of a printable character is the accelerator, as the toolkit's
// shortcut for the caption takes it.
struct Caption {
    QString text;               // as drawn and read, without the marks
    qsizetype accelerator = -1; // the accelerator's place in `text`, or -1
};

// The one reader of the "&" marks: every text, name and key that comes of a
// caption comes through here.
Caption readCaption(const QString& caption);
