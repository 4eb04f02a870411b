// The benchmark driver: starts the probe and the bare program as separate
// processes on each platform, times them from outside against the monotonic
// clock, and prints the figures as one table.

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Env = std::map<std::string, std::string>;

constexpr int64_t Ms = 1000000;
constexpr int64_t Second = 1000 * Ms;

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
    while (nanosleep(&span, &span) != 0 && errno == EINTR) {
    }
}

struct Options {
    std::string probe;
    std::string bare;
    std::vector<std::string> platforms{"offscreen", "xcb"};
    int startupRuns = 15;
    int reps = 3;
    int treeRuns = 7;
    int idleSeconds = 10;
    std::vector<std::string> parts{"startup", "timed", "tree"};
    bool keep = false;

    bool wants(const std::string& part) const
    {
        return std::find(parts.begin(), parts.end(), part) != parts.end();
    }
};

// A child process with its standard output on a pipe.
class Child {
public:
    static std::unique_ptr<Child> spawn(const std::vector<std::string>& argv, const Env& env,
                                        const std::string& errorLog)
    {
        int pipeFds[2];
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
        std::vector<char*> envp;
        for (std::string& entry : envStrings)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        auto child = std::unique_ptr<Child>(new Child);
        child->m_spawned = nowNs();
        const int error = posix_spawnp(&child->m_pid, args[0], &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if (error != 0) {
            close(pipeFds[0]);
            std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(error));
            return nullptr;
        }
        child->m_out = pipeFds[0];
        fcntl(child->m_out, F_SETFL, O_NONBLOCK);
        return child;
    }

    ~Child()
    {
        if (!m_reaped && m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            reap();
        }
        if (m_out >= 0)
            close(m_out);
    }

    pid_t pid() const { return m_pid; }
    int out() const { return m_out; }
    int64_t spawned() const { return m_spawned; }
    bool atEnd() const { return m_eof; }
    const rusage& usage() const { return m_usage; }
    int status() const { return m_status; }

    // Reads what is there; appends the complete lines.
    void readAvailable(std::vector<std::string>& lines)
    {
        char buffer[8192];
        for (;;) {
            const ssize_t got = read(m_out, buffer, sizeof buffer);
            if (got > 0) {
                m_pending.append(buffer, size_t(got));
                continue;
            }
            if (got == 0)
                m_eof = true;
            break;
        }
        size_t start = 0;
        for (size_t end; (end = m_pending.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(m_pending.substr(start, end - start));
        m_pending.erase(0, start);
    }

    // Blocks until a line comes, the output ends or the deadline passes.
    bool readLine(std::string& line, int64_t deadline)
    {
        for (;;) {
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
            poll(&entry, 1, int(std::min<int64_t>(left / Ms + 1, INT_MAX)));
            readAvailable(m_lines);
        }
    }

    void kill(int signal)
    {
        if (!m_reaped)
            ::kill(m_pid, signal);
    }

    void reap()
    {
        if (m_reaped)
            return;
        while (wait4(m_pid, &m_status, 0, &m_usage) < 0 && errno == EINTR) {
        }
        m_reaped = true;
    }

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
    while (child->readLine(line, nowNs() + 5 * Second))
        all += line + "\n";
    child->kill(SIGKILL);
    child->reap();
    return all;
}

// A private X server with a real window manager.
class Desktop {
public:
    bool start(const Env& base, const std::string& workDir, int index)
    {
        const std::string tag = workDir + "/desktop" + std::to_string(index);
        m_xvfb = Child::spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                               "-dpi", "96", "-noreset"},
                              base, tag + "-xvfb.log");
        std::string number;
        if (!m_xvfb || !m_xvfb->readLine(number, nowNs() + 15 * Second) || number.empty()) {
            std::fprintf(stderr, "Xvfb did not start (see %s-xvfb.log)\n", tag.c_str());
            return false;
        }
        m_display = ":" + number;
        Env env = base;
        env["DISPLAY"] = m_display;
        m_wm = Child::spawn({"icewm"}, env, tag + "-wm.log");
        const int64_t deadline = nowNs() + 15 * Second;
        while (nowNs() < deadline) {
            if (capture({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, env, tag + "-xprop.log")
                    .find("window id") != std::string::npos) {
                // Let the task bar and the first redraws settle.
                sleepNs(500 * Ms);
                return true;
            }
            sleepNs(50 * Ms);
        }
        std::fprintf(stderr, "the window manager did not start on %s\n", m_display.c_str());
        return false;
    }

    ~Desktop()
    {
        for (Child* child : {m_wm.get(), m_xvfb.get()}) {
            if (child) {
                child->kill(SIGTERM);
                child->reap();
            }
        }
    }

    const std::string& display() const { return m_display; }

private:
    std::unique_ptr<Child> m_xvfb;
    std::unique_ptr<Child> m_wm;
    std::string m_display;
};

// CPU time and context switches of a running process, read from outside.
struct ProcessSample {
    int64_t at = 0;
    int64_t cpuNs = 0;
    long long switches = 0;
    int threads = 0;
};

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
        const int64_t wait = next == INT64_MAX ? 1000 : std::max<int64_t>(0, (next - nowNs()) / Ms + 1);
        poll(fds.data(), fds.size(), int(std::min<int64_t>(wait, 1000)));
        const int64_t now = nowNs();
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
                job->giveUpAt = INT64_MAX;
            }
            if (!job->child->atEnd() && now >= job->deadline) {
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

struct Stats {
    double min = NAN, median = NAN, max = NAN;
    size_t count = 0;
};

Stats statsOf(std::vector<double> values)
{
    Stats stats;
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }),
                 values.end());
    stats.count = values.size();
    if (values.empty())
        return stats;
    std::sort(values.begin(), values.end());
    stats.min = values.front();
    stats.max = values.back();
    const size_t mid = values.size() / 2;
    stats.median = values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    return stats;
}

// The table, filled as the figures come in.
class Table {
public:
    enum class Verdict { None, Met, Missed, Unavailable };

    void add(const std::string& figure, const std::string& platform, const std::vector<double>& values,
             int decimals, const std::string& target = {}, Verdict verdict = Verdict::None)
    {
        m_rows.push_back({figure, platform, statsOf(values), decimals, target, verdict});
    }
    void note(const std::string& text) { m_notes.push_back(text); }

    void print() const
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
            static const char* const names[] = {"", "met", "MISSED", "n/a"};
            std::printf(" %-16s %s\n", row.target.c_str(), names[int(row.verdict)]);
        }
        for (const std::string& note : m_notes)
            std::printf("  * %s\n", note.c_str());
    }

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

Verdict atMost(const std::vector<double>& values, double limit)
{
    const Stats stats = statsOf(values);
    if (stats.count == 0)
        return Verdict::Unavailable;
    return stats.median <= limit ? Verdict::Met : Verdict::Missed;
}

// Every value (every pass) within ±tolerance of nominal.
Verdict within(const std::vector<double>& values, double nominal, double tolerance)
{
    const Stats stats = statsOf(values);
    if (stats.count == 0)
        return Verdict::Unavailable;
    return std::fabs(stats.min - nominal) <= tolerance && std::fabs(stats.max - nominal) <= tolerance
               ? Verdict::Met
               : Verdict::Missed;
}

class Bench {
public:
    explicit Bench(Options options)
        : m_options(std::move(options))
    {}

    int run()
    {
        char pattern[] = "/tmp/brevix-bench.XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("mkdtemp");
            return 1;
        }
        m_work = pattern;
        for (const char* dir : {"/home", "/runtime", "/cache"})
            mkdir((m_work + dir).c_str(), 0700);
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const size_t eq = text.find('=');
            if (eq != std::string::npos)
                m_base[text.substr(0, eq)] = text.substr(eq + 1);
        }
        // Nothing of the user's may change what is measured.
        for (auto it = m_base.begin(); it != m_base.end();)
            it = it->first.rfind("QT_", 0) == 0 || it->first == "DISPLAY" ? m_base.erase(it) : std::next(it);
        m_base["HOME"] = m_work + "/home";
        m_base["XDG_RUNTIME_DIR"] = m_work + "/runtime";
        m_base["XDG_CACHE_HOME"] = m_work + "/cache";

        const int64_t began = nowNs();
        for (const std::string& platform : m_options.platforms) {
            if (m_options.wants("startup"))
                runStartup(platform);
        }
        if (m_options.wants("timed"))
            runTimed();
        for (const std::string& platform : m_options.platforms) {
            if (m_options.wants("tree"))
                runTree(platform);
        }

        m_table.print();
        std::printf("\nwhole benchmark: %.0f s; logs in %s\n", double(nowNs() - began) / Second,
                    m_options.keep ? m_work.c_str() : "(removed)");
        if (!m_options.keep)
            capture({"rm", "-rf", m_work}, m_base, "/dev/null");
        return 0;
    }

private:
    Env envFor(const std::string& platform, const std::string& display) const
    {
        Env env = m_base;
        env["QT_QPA_PLATFORM"] = platform;
        if (platform == "offscreen")
            env["QT_QPA_OFFSCREEN_NO_GLX"] = "1";
        else
            env["DISPLAY"] = display;
        return env;
    }

    std::string log(const std::string& name) const { return m_work + "/" + name + ".log"; }

    // Runs a program to its end and collects what it reported.
    struct Finished {
        int64_t spawned = 0;
        std::map<std::string, std::string> values;
        rusage usage{};
        bool ok = false;
    };

    Finished runToEnd(const std::vector<std::string>& argv, const Env& env, const std::string& logName,
                      int64_t limit = 30 * Second)
    {
        Finished result;
        std::unique_ptr<Child> child = Child::spawn(argv, env, log(logName));
        if (!child)
            return result;
        result.spawned = child->spawned();
        std::string line;
        const int64_t deadline = nowNs() + limit;
        while (child->readLine(line, deadline)) {
            std::string rest;
            const std::string key = splitKey(line, rest);
            result.values[key] = rest;
        }
        result.ok = child->atEnd();
        if (!result.ok)
            child->kill(SIGKILL);
        child->reap();
        result.usage = child->usage();
        return result;
    }

    static double number(const Finished& run, const std::string& key)
    {
        auto it = run.values.find(key);
        return it == run.values.end() ? NAN : std::atof(it->second.c_str());
    }

    void runStartup(const std::string& platform)
    {
        std::printf("start-up and memory on %s ...\n", platform.c_str());
        std::fflush(stdout);
        Desktop desktop;
        if (platform == "xcb" && !desktop.start(m_base, m_work, 0))
            return;
        const Env env = envFor(platform, desktop.display());
        const std::vector<std::vector<std::string>> programs{
            {m_options.probe, "startup"}, {m_options.bare}, {m_options.bare, "label"}};
        const std::vector<std::string> names{"probe", "bare", "label"};
        for (int i = 0; i < 2; ++i) {
            for (size_t p = 0; p < programs.size(); ++p)
                runToEnd(programs[p], env, "warmup-" + names[p] + "-" + platform);
        }
        // Per program: exec to first frame, and what it reported.
        std::vector<std::vector<Finished>> runs(programs.size());
        for (int i = 0; i < m_options.startupRuns; ++i) {
            // Rotate who goes first, so that none always finds the caches warmer.
            for (size_t k = 0; k < programs.size(); ++k) {
                const size_t p = (k + size_t(i)) % programs.size();
                runs[p].push_back(runToEnd(programs[p], env, "startup-" + names[p] + "-" + platform));
            }
        }
        const auto figure = [&](size_t p, const std::string& from, const std::string& to, double scale) {
            std::vector<double> values;
            for (const Finished& run : runs[p]) {
                const double begin = from.empty() ? double(run.spawned) : number(run, from);
                values.push_back((number(run, to) - begin) * scale);
            }
            return values;
        };
        const auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) {
            std::vector<double> values;
            for (size_t i = 0; i < a.size() && i < b.size(); ++i)
                values.push_back(a[i] / b[i]);
            return values;
        };
        const auto kb = [&](size_t p, const std::string& key) {
            std::vector<double> values;
            for (const Finished& run : runs[p])
                values.push_back(number(run, key) / 1024);
            return values;
        };
        const double ms = 1.0 / Ms;
        const std::vector<double> setup = figure(0, "", "painted", ms);
        const std::vector<double> bare = figure(1, "", "painted", ms);
        const std::vector<double> label = figure(2, "", "painted", ms);
        m_table.add("start-up: exec to first frame, setup (ms)", platform, setup, 1);
        m_table.add("  exec to main()", platform, figure(0, "", "main_entered", ms), 1);
        m_table.add("  QApplication", platform, figure(0, "main_entered", "application_made", ms), 1);
        m_table.add("  InitialiseApplication", platform, figure(0, "application_made", "initialised", ms), 1);
        m_table.add("  main window", platform, figure(0, "initialised", "main_window_made", ms), 1);
        m_table.add("  show to first frame", platform, figure(0, "main_window_made", "painted", ms), 1);
        m_table.add("start-up: exec to first frame, bare Qt (ms)", platform, bare, 1);
        m_table.add("  exec to main()", platform, figure(1, "", "main_entered", ms), 1);
        m_table.add("  QApplication", platform, figure(1, "main_entered", "application_made", ms), 1);
        m_table.add("  show to first frame", platform, figure(1, "application_made", "painted", ms), 1);
        m_table.add("start-up: bare Qt with one label (ms)", platform, label, 1);
        m_table.add("start-up: ratio setup / bare", platform, ratio(setup, bare), 2, "<= 1.20",
                    atMost(ratio(setup, bare), 1.2));
        // The window with one label is the least a program that draws text
        // pays: fontconfig, FreeType and HarfBuzz, which the bare one never starts.
        m_table.add("start-up: ratio setup / bare with label", platform, ratio(setup, label), 2, "<= 1.05",
                    atMost(ratio(setup, label), 1.05));

        std::vector<double> pages, rest, pagesAgain;
        for (const Finished& run : runs[0]) {
            pages.push_back(number(run, "pages_ns") / Ms);
            rest.push_back(number(run, "rest_ns") / Ms);
            pagesAgain.push_back(number(run, "pages_again_ns") / Ms);
        }
        m_table.add("twelve pages created, first set (ms)", platform, pages, 2, "<= 15 ms",
                    atMost(pages, 15));
        m_table.add("  the eleven after the first frame", platform, rest, 2);
        m_table.add("twelve pages created, second set (ms)", platform, pagesAgain, 2);
        runPages(platform, env);

        m_table.add("peak memory once all pages exist, setup (MiB)", platform, kb(0, "hwm_kb"), 1);
        m_table.add("  private (MiB)", platform, kb(0, "anon_kb"), 1);
        m_table.add("  mapped files (MiB)", platform, kb(0, "file_kb"), 1);
        m_table.add("peak memory at first frame, bare Qt (MiB)", platform, kb(1, "hwm_kb"), 1);
        m_table.add("  private (MiB)", platform, kb(1, "anon_kb"), 1);
        m_table.add("  mapped files (MiB)", platform, kb(1, "file_kb"), 1);
        m_table.add("peak memory, bare Qt with one label (MiB)", platform, kb(2, "hwm_kb"), 1);
        m_table.add("peak memory: ratio setup / bare", platform, ratio(kb(0, "hwm_kb"), kb(1, "hwm_kb")), 2,
                    "<= 1.20", atMost(ratio(kb(0, "hwm_kb"), kb(1, "hwm_kb")), 1.2));
        m_table.add("peak memory: ratio setup / bare with label", platform,
                    ratio(kb(0, "hwm_kb"), kb(2, "hwm_kb")), 2, "<= 1.10",
                    atMost(ratio(kb(0, "hwm_kb"), kb(2, "hwm_kb")), 1.1));
    }

    // Where the creation time goes: the set with the accessibility bridge
    // already up, and each page on its own (best of several, warm).
    void runPages(const std::string& platform, const Env& env)
    {
        std::vector<double> set;
        std::map<std::string, std::vector<double>> each;
        std::vector<std::string> order;
        for (int i = 0; i < std::max(3, m_options.startupRuns / 3); ++i) {
            std::unique_ptr<Child> child =
                Child::spawn({m_options.probe, "pages"}, env, log("pages-" + platform));
            if (!child)
                return;
            std::string line;
            const int64_t deadline = nowNs() + 30 * Second;
            while (child->readLine(line, deadline)) {
                std::string rest;
                const std::string key = splitKey(line, rest);
                if (key == "pages_ns")
                    set.push_back(std::atof(rest.c_str()) / Ms);
                if (key == "page") {
                    const std::string name = rest.substr(0, rest.find(' '));
                    if (each.find(name) == each.end())
                        order.push_back(name);
                    each[name].push_back(std::atof(rest.substr(rest.find(' ') + 1).c_str()) / Ms);
                }
            }
            child->kill(SIGKILL);
            child->reap();
        }
        m_table.add("  with the accessibility bridge already up", platform, set, 2);
        std::string list;
        for (const std::string& name : order) {
            char figure[64];
            std::snprintf(figure, sizeof figure, "%s %.2f", name.c_str(), statsOf(each[name]).median);
            list += (list.empty() ? "" : ", ") + std::string(figure);
        }
        if (!list.empty())
            m_table.note(platform + ": each page alone, warm (ms): " + list);
    }

    static std::vector<double> scaled(std::vector<double> values, double factor)
    {
        for (double& value : values)
            value *= factor;
        return values;
    }

    // The timed screens, the progress run and the idle cost take real time;
    // they all run at once, each on a desktop of its own where one is used.
    void runTimed()
    {
        std::printf("timed screens, progress run and idle cost, all at once ...\n");
        std::fflush(stdout);
        struct Planned {
            std::string platform;
            std::string kind;
            std::unique_ptr<Job> job;
        };
        std::vector<std::unique_ptr<Desktop>> desktops;
        std::vector<Planned> planned;
        for (const std::string& platform : m_options.platforms) {
            for (const std::string kind : {"timing", "progress", "bare-idle"}) {
                const int count = kind == "bare-idle" ? 1 : m_options.reps;
                for (int rep = 0; rep < count; ++rep)
                    planned.push_back({platform, kind, std::make_unique<Job>()});
            }
        }
        // Desktops first, so that no program starts while another desktop
        // is still coming up.
        std::vector<std::string> displays(planned.size());
        for (size_t i = 0; i < planned.size(); ++i) {
            if (planned[i].platform != "xcb")
                continue;
            auto desktop = std::make_unique<Desktop>();
            if (!desktop->start(m_base, m_work, int(i) + 1))
                return;
            displays[i] = desktop->display();
            desktops.push_back(std::move(desktop));
        }

        const int64_t idleSpan = int64_t(m_options.idleSeconds) * Second;
        std::vector<Job*> jobs;
        for (size_t i = 0; i < planned.size(); ++i) {
            Planned& plan = planned[i];
            const Env env = envFor(plan.platform, displays[i]);
            Job& job = *plan.job;
            const std::string logName = plan.kind + "-" + plan.platform + "-" + std::to_string(i);
            if (plan.kind == "bare-idle") {
                job.child = Child::spawn({m_options.bare, "idle"}, env, log(logName));
            } else {
                job.child = Child::spawn({m_options.probe, plan.kind}, env, log(logName));
            }
            if (!job.child)
                continue;
            job.giveUpAt = nowNs() + (plan.kind == "progress" ? 40 : 12 + 2 * m_options.idleSeconds) * Second;
            if (plan.kind != "progress") {
                // Idle: one second to settle after the waiting page came up,
                // then the measured span, then the end.
                const std::string readyKey = plan.kind == "timing" ? "customer_shown" : "painted";
                job.onLine = [readyKey](Job& self, const std::string& key, int64_t now) {
                    if (key == readyKey)
                        self.deadline = now + Second;
                };
                job.onDeadline = [idleSpan](Job& self, int64_t) {
                    self.samples.push_back(sampleProcess(self.child->pid()));
                    if (self.samples.size() == 1)
                        self.deadline = self.samples.front().at + idleSpan;
                    else
                        self.child->kill(SIGTERM);
                };
            }
            jobs.push_back(&job);
        }
        runJobs(jobs);

        for (const std::string& platform : m_options.platforms) {
            std::vector<double> first, second, total, startOffset;
            std::vector<double> progressPass1, progressPass2, progressTotal, tickMedian, tickWorst,
                lastTickLag;
            std::vector<double> idleCpu, idleWakeups, bareCpu, bareWakeups;
            std::vector<std::string> timers;
            bool timersForeign = false;
            int timersReported = 0;
            int progressTimedOut = 0;
            for (const Planned& plan : planned) {
                if (plan.platform != platform || !plan.job->child)
                    continue;
                const Job& job = *plan.job;
                if (plan.kind == "timing") {
                    const double prep = double(job.number("prep_started"));
                    const double start = double(job.number("start_shown"));
                    const double customer = double(job.number("customer_shown"));
                    if (job.has("start_shown") && job.has("customer_shown")) {
                        first.push_back((start - prep) / Second);
                        second.push_back((customer - start) / Second);
                        total.push_back((customer - prep) / Second);
                        startOffset.push_back((prep - double(job.number("pages_begin"))) / Ms);
                    }
                    if (job.has("timers")) {
                        ++timersReported;
                        auto range = job.values.equal_range("timer");
                        for (auto it = range.first; it != range.second; ++it) {
                            if (timersReported == 1)
                                timers.push_back(it->second);
                            // The customer page's own controls may keep
                            // timers (the caret of its focused field).
                            if (it->second.rfind("fmInstall2", 0) != 0)
                                timersForeign = true;
                        }
                    }
                    addIdle(job, idleCpu, idleWakeups);
                } else if (plan.kind == "bare-idle") {
                    addIdle(job, bareCpu, bareWakeups);
                } else {
                    if (job.timedOut || !job.has("reboot_shown")) {
                        ++progressTimedOut;
                        continue;
                    }
                    const double shown = double(job.number("progress_show"));
                    const double pass = double(job.number("pass_shown"));
                    const double reboot = double(job.number("reboot_shown"));
                    progressTotal.push_back((reboot - shown) / Second);
                    if (job.has("pass_shown")) {
                        progressPass1.push_back((pass - shown) / Second);
                        progressPass2.push_back((reboot - pass) / Second);
                    }
                    std::vector<double> intervals;
                    double previous = shown;
                    auto range = job.values.equal_range("tick");
                    int count = 0;
                    double last = NAN;
                    for (auto it = range.first; it != range.second; ++it) {
                        const double at = std::atof(it->second.substr(it->second.find(' ') + 1).c_str());
                        intervals.push_back((at - previous) / Ms);
                        previous = last = at;
                        ++count;
                    }
                    if (!intervals.empty()) {
                        const Stats tick = statsOf(intervals);
                        tickMedian.push_back(tick.median);
                        tickWorst.push_back(std::max(std::fabs(tick.max - 100), std::fabs(tick.min - 100)));
                        lastTickLag.push_back((last - shown) / Ms - 100.0 * count);
                    }
                }
            }
            m_table.add("preparation window shown (s)", platform, first, 4, "3.0 s +-0.5 %",
                        within(first, 3.0, 0.015));
            m_table.add("start page shown (s)", platform, second, 4, "3.0 s +-0.5 %",
                        within(second, 3.0, 0.015));
            m_table.add("preparation to customer page (s)", platform, total, 4, "6.0 s +-0.5 %",
                        within(total, 6.0, 0.03));
            std::vector<double> drift;
            for (size_t i = 0; i < first.size(); ++i)
                drift.push_back((second[i] - first[i]) * 1000);
            m_table.add("  second screen minus first (ms)", platform, drift, 1);
            m_table.add("  timer start after page-set begin (ms)", platform, startOffset, 2);
            m_table.add("progress run, first pass (s)", platform, progressPass1, 4, "10.0 s +-0.5 %",
                        within(progressPass1, 10.0, 0.05));
            m_table.add("progress run, second pass (s)", platform, progressPass2, 4, "10.0 s +-0.5 %",
                        within(progressPass2, 10.0, 0.05));
            m_table.add("progress window to restart question (s)", platform, progressTotal, 4,
                        "20.0 s +-0.5 %",
                        progressTimedOut ? Verdict::Unavailable : within(progressTotal, 20.0, 0.1));
            m_table.add("  tick interval, median (ms)", platform, tickMedian, 2);
            m_table.add("  tick interval, worst deviation (ms)", platform, tickWorst, 2);
            m_table.add("  last tick minus 100 ms x ticks (ms)", platform, lastTickLag, 2);
            if (progressTimedOut)
                m_table.note(platform + ": " + std::to_string(progressTimedOut) +
                             " progress run(s) never reached the restart question");
            m_table.add("idle CPU on customer page (%)", platform, idleCpu, 4, "< 0.1 %",
                        idleCpu.empty()              ? Verdict::Unavailable
                        : statsOf(idleCpu).max < 0.1 ? Verdict::Met
                                                     : Verdict::Missed);
            m_table.add("idle wake-ups on customer page (/s)", platform, idleWakeups, 2, "page's own only",
                        timersReported == 0 ? Verdict::Unavailable
                        : timersForeign     ? Verdict::Missed
                                            : Verdict::Met);
            m_table.add("  bare Qt idle CPU (%)", platform, bareCpu, 4);
            m_table.add("  bare Qt idle wake-ups (/s)", platform, bareWakeups, 2);
            std::string list;
            for (const std::string& timer : timers)
                list += (list.empty() ? "" : "; ") + timer;
            m_table.note(platform +
                         ": timers while the customer page waits: " + (list.empty() ? "none" : list));
        }
    }

    void addIdle(const Job& job, std::vector<double>& cpu, std::vector<double>& wakeups) const
    {
        if (job.samples.size() < 2)
            return;
        const ProcessSample& a = job.samples[0];
        const ProcessSample& b = job.samples[1];
        const double span = double(b.at - a.at);
        cpu.push_back(100.0 * double(b.cpuNs - a.cpuNs) / span);
        wakeups.push_back(double(b.switches - a.switches) * Second / span);
    }

    void runTree(const std::string& platform)
    {
        std::printf("tree and menu on %s ...\n", platform.c_str());
        std::fflush(stdout);
        Desktop desktop;
        if (platform == "xcb" && !desktop.start(m_base, m_work, 100))
            return;
        const Env env = envFor(platform, desktop.display());
        std::map<std::string, std::vector<double>> figures;
        bool unavailable = false;
        for (int i = 0; i < m_options.treeRuns + 1; ++i) {
            Finished run = runToEnd({m_options.probe, "tree"}, env, "tree-" + platform);
            if (run.values.count("tree_unavailable")) {
                unavailable = true;
                break;
            }
            if (i == 0)
                continue; // warm-up
            if (run.values.count("menu_not_opened"))
                m_table.note(platform + ": a click on the root's icon did not open the menu");
            for (const char* key : {"expand_ns", "expand_nodes", "menu_ns", "menu_again_ns", "walk_ns",
                                    "walk_paint_ns", "walk_nodes"})
                figures[key].push_back(number(run, key));
        }
        if (unavailable) {
            m_table.add("tree expanded, all nodes (ms)", platform, {}, 2, "<= 16 ms", Verdict::Unavailable);
            m_table.add("install-state menu open to frame (ms)", platform, {}, 2, "<= 16 ms",
                        Verdict::Unavailable);
            m_table.note(platform + ": the component page has no tree or menu yet");
            return;
        }
        const auto ms = [](std::vector<double> values) { return scaled(std::move(values), 1.0 / Ms); };
        m_table.add("tree expanded, all nodes, to frame (ms)", platform, ms(figures["expand_ns"]), 2,
                    "<= 16 ms", atMost(ms(figures["expand_ns"]), 16));
        m_table.add("  nodes shown after expanding", platform, figures["expand_nodes"], 0, "176");
        m_table.add("install-state menu open to frame (ms)", platform, ms(figures["menu_ns"]), 2, "<= 16 ms",
                    atMost(ms(figures["menu_ns"]), 16));
        m_table.add("  menu opened again, to frame (ms)", platform, ms(figures["menu_again_ns"]), 2);
        m_table.add("branch walk N5Click on root (ms)", platform, ms(figures["walk_ns"]), 3);
        m_table.add("  branch walk to frame (ms)", platform, ms(figures["walk_paint_ns"]), 2, "<= 16 ms",
                    atMost(ms(figures["walk_paint_ns"]), 16));
        m_table.add("  nodes with the compact-disc icon after", platform, figures["walk_nodes"], 0, "176");
    }

    Options m_options;
    std::string m_work;
    Env m_base;
    Table m_table;
};

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--probe")
            options.probe = value();
        else if (arg == "--bare")
            options.bare = value();
        else if (arg == "--startup-runs")
            options.startupRuns = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--reps")
            options.reps = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--tree-runs")
            options.treeRuns = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--idle-seconds")
            options.idleSeconds = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--platforms" || arg == "--parts") {
            std::vector<std::string>& list = arg == "--platforms" ? options.platforms : options.parts;
            list.clear();
            std::stringstream items(value());
            for (std::string item; std::getline(items, item, ',');)
                list.push_back(item);
        } else if (arg == "--keep")
            options.keep = true;
        else {
            std::fprintf(
                stderr,
                "usage: %s --probe PATH --bare PATH [--platforms offscreen,xcb] [--startup-runs N]"
                " [--parts startup,timed,tree] [--reps N] [--tree-runs N] [--idle-seconds N] [--keep]\n",
                argv[0]);
            return 2;
        }
    }
    if (options.probe.empty() || options.bare.empty()) {
        std::fprintf(stderr, "--probe and --bare are required\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    return Bench(std::move(options)).run();
}
