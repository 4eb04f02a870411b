// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The figures: their statistics, the verdict against a target, and the
// table they are printed in.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

struct Stats {
    double min = NAN, median = NAN, max = NAN;
    size_t count = 0;
};

// Minimum, median and maximum, leaving out values that are not numbers.
Stats statsOf(std::vector<double> values);

// The table, filled as the figures come in.
class Table final {
public:
    enum class Verdict { None, Met, Missed, Unavailable };

    void add(const std::string& figure, const std::string& platform, const std::vector<double>& values,
             int decimals, const std::string& target = {}, Verdict verdict = Verdict::None)
    {
        m_rows.push_back({figure, platform, statsOf(values), decimals, target, verdict});
    }
    void note(const std::string& text) { m_notes.push_back(text); }

    void print() const;

private:
    struct Row {
        std::string figure;
        std::string platform;
        Stats stats;
        int decimals;
        std::string target;
        Verdict verdict;
    };
    std::vector<Row> m_rows;
    std::vector<std::string> m_notes;
};

using Verdict = Table::Verdict;

// The median at most limit.
Verdict atMost(const std::vector<double>& values, double limit);
// Every value (every pass) within ±tolerance of nominal.
Verdict within(const std::vector<double>& values, double nominal, double tolerance);
