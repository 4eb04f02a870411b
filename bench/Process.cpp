// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

// Starts child processes, cuts their output into lines and measures them from outside, all on one
// monotonic clock. spawn() puts a child's standard output on a non-blocking pipe; readAvailable()
// drains it into whole lines, and both the blocking readLine() and the side-by-side runJobs()
// build on that. The end of the pipe is taken as the end of the child, after which reap() collects
// its status and resource usage. Once a child is reaped, its pid is no longer signalled.
int64_t nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * Second + now.tv_nsec;
}

void sleepNs(int64_t ns)
{
    if (ns <= 0)
        return;
    timespec span{time_t(ns / Second), long(ns % Second)};
    // An interrupted nanosleep() writes the remaining time back into span, so the retry sleeps the
    // rest and not the whole again.
    while (nanosleep(&span, &span) != 0 && errno == EINTR) {
    }
}

std::unique_ptr<Child> Child::spawn(const std::vector<std::string>& argv, const Env& env,
                                    const std::string& errorLog)
{
    int pipeFds[2];
    // Close-on-exec keeps both ends out of other children, which would otherwise hold this pipe
    // open; the dup2 onto descriptor 1 makes a copy without the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);

    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStrings;
    for (const auto& [key, value] : env)
        envStrings.push_back(key + "=" + value);
    // Pointers are taken once envStrings is complete, as a growing vector would move the strings.
    std::vector<char*> envp;
    for (std::string& entry : envStrings)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    auto child = std::unique_ptr<Child>(new Child);
    child->m_spawned = nowNs();
    const int error = posix_spawnp(&child->m_pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held its own write end, the read end would never see the end of the output.
    close(pipeFds[1]);
    if (error != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(error));
        return nullptr;
    }
    child->m_out = pipeFds[0];
    // The flag is on the read end alone: readAvailable() can stop at an empty pipe while the child
    // still writes with blocking calls.
    fcntl(child->m_out, F_SETFL, O_NONBLOCK);
    return child;
}

Child::~Child()
{
    // A child still running is killed and waited for, so that it neither outlives its owner nor
    // stays a zombie.
    if (!m_reaped && m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        reap();
    }
    if (m_out >= 0)
        close(m_out);
}

// Reads what is there; appends the complete lines.
void Child::readAvailable(std::vector<std::string>& lines)
{
    char buffer[8192];
    for (;;) {
        const ssize_t got = read(m_out, buffer, sizeof buffer);
        if (got > 0) {
            m_pending.append(buffer, size_t(got));
            continue;
        }
        // Zero means that every write end is closed; a negative result, as on an empty pipe, just
        // ends this round.
        if (got == 0)
            m_eof = true;
        break;
    }
    size_t start = 0;
    // From "ab", a newline and "cd", "ab" is handed out and "cd" waits in m_pending for its
    // newline.
    for (size_t end; (end = m_pending.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(m_pending.substr(start, end - start));
    m_pending.erase(0, start);
}

// Blocks until a line comes, the output ends or the deadline passes.
bool Child::readLine(std::string& line, int64_t deadline)
{
    for (;;) {
        // Queued lines come before the end check, so lines that arrived together with the end are
        // still delivered.
        if (!m_lines.empty()) {
            line = m_lines.front();
            m_lines.erase(m_lines.begin());
            return true;
        }
        if (m_eof)
            return false;
        const int64_t left = deadline - nowNs();
        if (left <= 0)
            return false;
        pollfd entry{m_out, POLLIN, 0};
        // Rounded up: with 0.4 ms left it waits 1 ms, where 0 would make the loop spin.
        poll(&entry, 1, int(std::min<int64_t>(left / Ms + 1, INT_MAX)));
        readAvailable(m_lines);
    }
}

void Child::kill(int signal)
{
    // After the wait the system may give the pid to another process.
    if (!m_reaped)
        ::kill(m_pid, signal);
}

void Child::reap()
{
    if (m_reaped)
        return;
    while (wait4(m_pid, &m_status, 0, &m_usage) < 0 && errno == EINTR) {
    }
    m_reaped = true;
}

// "tick 7 123" gives the key "tick" and the rest "7 123"; a line without a space is all key.
std::string splitKey(const std::string& line, std::string& rest)
{
    const size_t space = line.find(' ');
    if (space == std::string::npos) {
        rest.clear();
        return line;
    }
    rest = line.substr(space + 1);
    return line.substr(0, space);
}

// Runs a short command and returns its output.
std::string capture(const std::vector<std::string>& argv, const Env& env, const std::string& log)
{
    std::unique_ptr<Child> child = Child::spawn(argv, env, log);
    if (!child)
        return {};
    std::string all, line;
    // The limit starts anew with each line: five seconds of silence end the reading, not five
    // seconds in all.
    while (child->readLine(line, nowNs() + 5 * Second))
        all += line + "\n";
    child->kill(SIGKILL);
    child->reap();
    return all;
}

ProcessSample sampleProcess(pid_t pid)
{
    ProcessSample sample;
    sample.at = nowNs();
    clockid_t clock;
    timespec cpu{};
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &cpu) == 0)
        sample.cpuNs = int64_t(cpu.tv_sec) * Second + cpu.tv_nsec;
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* dir = opendir(taskDir.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream status(taskDir + "/" + entry->d_name + "/status");
            std::string line;
            while (std::getline(status, line)) {
                // The kernel counts switches per thread, so the process figure is the sum over its
                // present threads.
                if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                    line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                    sample.switches += std::atoll(line.substr(line.find(':') + 1).c_str());
            }
            ++sample.threads;
        }
        closedir(dir);
    }
    return sample;
}

void runJobs(std::vector<Job*>& jobs)
{
    for (;;) {
        std::vector<pollfd> fds;
        std::vector<Job*> polled;
        int64_t next = INT64_MAX;
        for (Job* job : jobs) {
            if (job->finished)
                continue;
            fds.push_back({job->child->out(), POLLIN, 0});
            polled.push_back(job);
            next = std::min({next, job->deadline, job->giveUpAt});
        }
        if (polled.empty())
            return;
        // Rounded up like in readLine(), and at most a second: an event 2.5 ms away waits 3 ms.
        const int64_t wait = next == INT64_MAX ? 1000 : std::max<int64_t>(0, (next - nowNs()) / Ms + 1);
        poll(fds.data(), fds.size(), int(std::min<int64_t>(wait, 1000)));
        const int64_t now = nowNs();
        // Lines go before deadlines, so an onLine callback can still set or move the deadline
        // tested below.
        for (Job* job : polled) {
            std::vector<std::string> lines;
            job->child->readAvailable(lines);
            for (const std::string& line : lines) {
                std::string rest;
                const std::string key = splitKey(line, rest);
                job->values.emplace(key, rest);
                if (job->onLine)
                    job->onLine(*job, key, now);
            }
            if (!job->child->atEnd() && now >= job->giveUpAt) {
                job->timedOut = true;
                job->child->kill(SIGKILL);
                // Disarmed so that it fires once; the job finishes when the killed child's pipe
                // ends.
                job->giveUpAt = INT64_MAX;
            }
            if (!job->child->atEnd() && now >= job->deadline) {
                // Cleared before the call, because the callback may set the next deadline itself.
                job->deadline = INT64_MAX;
                if (job->onDeadline)
                    job->onDeadline(*job, now);
            }
            if (job->child->atEnd()) {
                job->child->reap();
                job->finished = true;
            }
        }
    }
}
