// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Processes the benchmark starts and watches: a child with its output on a
// pipe, short commands, samples of a running process read from outside, and
// a batch of processes run side by side.

#include <sys/resource.h>
#include <sys/types.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Env = std::map<std::string, std::string>;

constexpr int64_t Ms = 1000000;
constexpr int64_t Second = 1000 * Ms;

// The monotonic clock, in nanoseconds.
int64_t nowNs();
void sleepNs(int64_t ns);

// A child process with its standard output on a pipe.
class Child final {
public:
    static std::unique_ptr<Child> spawn(const std::vector<std::string>& argv, const Env& env,
                                        const std::string& errorLog);
    ~Child();

    pid_t pid() const { return m_pid; }
    int out() const { return m_out; }
    int64_t spawned() const { return m_spawned; }
    bool atEnd() const { return m_eof; }
    const rusage& usage() const { return m_usage; }
    int status() const { return m_status; }

    // Reads what is there; appends the complete lines.
    void readAvailable(std::vector<std::string>& lines);
    // Blocks until a line comes, the output ends or the deadline passes.
    bool readLine(std::string& line, int64_t deadline);
    void kill(int signal);
    void reap();

private:
    Child() = default;

    pid_t m_pid = -1;
    int m_out = -1;
    int64_t m_spawned = 0;
    std::string m_pending;
    std::vector<std::string> m_lines;
    bool m_eof = false;
    bool m_reaped = false;
    int m_status = 0;
    rusage m_usage{};
};

// The first word of a reported line; the rest goes to `rest`.
std::string splitKey(const std::string& line, std::string& rest);

// Runs a short command and returns its output.
std::string capture(const std::vector<std::string>& argv, const Env& env, const std::string& log);

// CPU time and context switches of a running process, read from outside.
struct ProcessSample {
    int64_t at = 0;
    int64_t cpuNs = 0;
    long long switches = 0;
    int threads = 0;
};

ProcessSample sampleProcess(pid_t pid);

// One process of a parallel batch and what it reported.
struct Job {
    std::unique_ptr<Child> child;
    std::multimap<std::string, std::string> values;
    std::function<void(Job&, const std::string& key, int64_t now)> onLine;
    std::function<void(Job&, int64_t now)> onDeadline;
    int64_t deadline = INT64_MAX;
    int64_t giveUpAt = INT64_MAX;
    bool finished = false;
    bool timedOut = false;
    std::vector<ProcessSample> samples;

    bool has(const std::string& key) const { return values.count(key) > 0; }
    long long number(const std::string& key) const
    {
        auto it = values.find(key);
        return it == values.end() ? 0 : std::atoll(it->second.c_str());
    }
};

// Runs the jobs side by side until every one has ended, feeding each its
// lines and deadlines.
void runJobs(std::vector<Job*>& jobs);
