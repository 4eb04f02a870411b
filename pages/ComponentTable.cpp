// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/ComponentTable.h"

#include "widgets/ResourceData.h"

#include <QStringList>

// Parses tab-separated lines into component entries and serves the compiled-in list as one shared
// vector. The first call of componentTable runs the parser, and later calls return the same
// vector.
std::vector<ComponentEntry> parseComponentTable(const QByteArray& data)
{
    std::vector<ComponentEntry> entries;
    const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A line needs level, image and text; the description may be missing.
        if (fields.size() < 3)
            continue;
        ComponentEntry entry;
        // Text that is no number reads as 0, and -2 becomes 0 too.
        entry.level = qMax(0, fields.at(0).toInt());
        entry.image = fields.at(1).toInt();
        entry.text = fields.at(2);
        // Tabs inside a description split it as well, so the tail is joined again.
        if (fields.size() > 3)
            entry.description =
                fields.mid(3).join(QLatin1Char('\t')).replace(QLatin1String("\\r"), QLatin1String("\r"));
        entries.push_back(entry);
    }
    return entries;
}

const std::vector<ComponentEntry>& componentTable()
{
    // Fixed data, compiled in: read it once for every page set of the process.
    static const std::vector<ComponentEntry> table =
        parseComponentTable(resourceData(QStringLiteral(":/components.txt")));
    return table;
}
