// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Figures.h"

#include <algorithm>
#include <cstdio>

// Reduces measured values to minimum, median and maximum, prints them as table rows and judges
// them against targets. NaN stands for a missing value throughout: it is dropped before counting,
// and a figure with nothing left keeps NaN statistics, prints as "-" and is judged Unavailable.
Stats statsOf(std::vector<double> values)
{
    Stats stats;
    // Has to precede the sort: NaN compares false with everything, which breaks the ordering
    // std::sort requires.
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }),
                 values.end());
    stats.count = values.size();
    if (values.empty())
        return stats;
    std::sort(values.begin(), values.end());
    stats.min = values.front();
    stats.max = values.back();
    const size_t mid = values.size() / 2;
    // Sorted values 1, 2, 3, 4 give mid 2 and a median of (2 + 3) / 2 = 2.5.
    stats.median = values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    return stats;
}

void Table::print() const
{
    std::printf("\n%-46s %-9s %3s %10s %10s %10s  %-16s %s\n", "figure", "platform", "n", "min", "median",
                "max", "target", "result");
    std::printf("%s\n", std::string(118, '-').c_str());
    for (const Row& row : m_rows) {
        std::printf("%-46s %-9s %3zu ", row.figure.c_str(), row.platform.c_str(), row.stats.count);
        for (double value : {row.stats.min, row.stats.median, row.stats.max}) {
            if (std::isnan(value))
                std::printf("%10s ", "-");
            else
                std::printf("%10.*f ", row.decimals, value);
        }
        // Indexed by the verdict's value, so the order must match the enum.
        static const char* const names[] = {"", "met", "MISSED", "n/a"};
        std::printf(" %-16s %s\n", row.target.c_str(), names[int(row.verdict)]);
    }
    for (const std::string& note : m_notes)
        std::printf("  * %s\n", note.c_str());
}

Verdict atMost(const std::vector<double>& values, double limit)
{
    const Stats stats = statsOf(values);
    if (stats.count == 0)
        return Verdict::Unavailable;
    return stats.median <= limit ? Verdict::Met : Verdict::Missed;
}

Verdict within(const std::vector<double>& values, double nominal, double tolerance)
{
    const Stats stats = statsOf(values);
    if (stats.count == 0)
        return Verdict::Unavailable;
    // The two extremes speak for every value between them: for 100 ± 5, 96 to 104 is met, a single
    // 106 misses.
    return std::fabs(stats.min - nominal) <= tolerance && std::fabs(stats.max - nominal) <= tolerance
               ? Verdict::Met
               : Verdict::Missed;
}
