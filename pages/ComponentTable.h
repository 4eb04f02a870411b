// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// One component of the suite as the component tree shows it, in pre-order:
// parents before their children, children in order.
struct ComponentEntry {
    int level = 0;
    int image = 0;
    QString text;
    // Lines are broken by carriage returns.
    QString description;
};

// The components of the suite, read from the compiled-in list on first use.
const std::vector<ComponentEntry>& componentTable();

// Parses the list format: one component a line, `level<TAB>image<TAB>text<TAB>description`,
// with the two characters `\r` in a description standing for a line break.
std::vector<ComponentEntry> parseComponentTable(const QByteArray& data);
