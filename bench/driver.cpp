// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The benchmark driver: starts the probe and the bare program as separate
// processes on each platform, times them from outside against the monotonic
// clock, and prints the figures as one table.

#include "Desktop.h"
#include "Figures.h"
#include "Process.h"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

// Runs the probe and the bare program many times over and turns their reported moments into rows
// of one table, with a verdict where a limit applies. main() fills Options, and Bench::run()
// prepares a scratch directory and a cleaned environment that every child is given, then goes
// through the start-up, timed and tree parts. Start-up and tree runs go one after another through
// runToEnd(); the timed ones run together as Jobs under runJobs(). Each part gathers raw
// nanoseconds or kilobytes first, and the figures methods convert them and fill m_table, which is
// printed at the end.
extern char** environ;

namespace {

// What the command line can set. probe and bare have no default and main() insists on them; the
// counts are kept at 1 or more there, so the loops that use them run at least once.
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
        // Names are compared exactly, so a part that is misspelt on the command line simply does
        // not run.
        return std::find(parts.begin(), parts.end(), part) != parts.end();
    }
};

// Holds what the parts share: the scratch directory, the base environment and the table. run()
// must set m_work and m_base before any part starts, since log(), envFor() and the desktops depend
// on them.
class Bench final {
public:
    explicit Bench(Options options)
        : m_options(std::move(options))
    {}

    int run()
    {
        // A writable array and not a string constant, because mkdtemp() replaces the X characters
        // in place.
        char pattern[] = "/tmp/brevix-bench.XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("mkdtemp");
            return 1;
        }
        m_work = pattern;
        // Open to the owner alone, as is expected of a runtime directory; the three paths go into
        // the environment below.
        for (const char* dir : {"/home", "/runtime", "/cache"})
            mkdir((m_work + dir).c_str(), 0700);
        // The inherited environment is the starting point, so that ordinary settings such as PATH
        // still reach the children. Splitting at the first equals sign leaves later ones in the
        // value: "A=b=c" gives "A" and "b=c".
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const size_t eq = text.find('=');
            if (eq != std::string::npos)
                m_base[text.substr(0, eq)] = text.substr(eq + 1);
        }
        // Nothing of the user's may change what is measured.
        for (auto it = m_base.begin(); it != m_base.end();)
            it = it->first.rfind("QT_", 0) == 0 || it->first == "DISPLAY" ? m_base.erase(it) : std::next(it);
        // Set after the copy, so that these replace the user's own. Settings and caches the
        // programs write land in the scratch directory and are shared by the runs of one
        // benchmark, which is what makes warm-up runs count.
        m_base["HOME"] = m_work + "/home";
        m_base["XDG_RUNTIME_DIR"] = m_work + "/runtime";
        m_base["XDG_CACHE_HOME"] = m_work + "/cache";

        const int64_t began = nowNs();
        for (const std::string& platform : m_options.platforms) {
            if (m_options.wants("startup"))
                runStartup(platform);
        }
        // Called once for all platforms, not per platform like its neighbours: these runs mostly
        // wait on real time, so both platforms can share the same stretch of it.
        if (m_options.wants("timed"))
            runTimed();
        for (const std::string& platform : m_options.platforms) {
            if (m_options.wants("tree"))
                runTree(platform);
        }

        m_table.print();
        std::printf("\nwhole benchmark: %.0f s; logs in %s\n", double(nowNs() - began) / Second,
                    m_options.keep ? m_work.c_str() : "(removed)");
        // rm is started with the cleaned environment and its errors are dropped; the logs must
        // stay until here, as each child appends to one.
        if (!m_options.keep)
            capture({"rm", "-rf", m_work}, m_base, "/dev/null");
        // Missed limits show in the table and do not alter the exit status.
        return 0;
    }

private:
    // Builds a fresh copy for each platform, so nothing set for one leaks into another. The
    // display is used for platforms other than offscreen; for offscreen callers may pass an empty
    // one.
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

    // Children append to their log, so runs that share a name, such as the repeated start-up runs
    // of one program, end up in one file in order.
    std::string log(const std::string& name) const { return m_work + "/" + name + ".log"; }

    // Runs a program to its end and collects what it reported.
    struct Finished {
        // Stays zero when the program could not be started; values is then empty too, and number()
        // turns each figure of that run into NAN.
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
        // One deadline for the whole run, unlike capture(), where each line renews the limit. A
        // program that keeps printing slowly is therefore still cut off.
        const int64_t deadline = nowNs() + limit;
        while (child->readLine(line, deadline)) {
            std::string rest;
            const std::string key = splitKey(line, rest);
            // A key that comes twice keeps its last value. Programs that repeat a key on purpose,
            // as with "tick" or "page", are read through Job's multimap or by runPages() instead.
            result.values[key] = rest;
        }
        result.ok = child->atEnd();
        // The output did not end within the limit, so the program may still be running, and
        // without the kill the wait below could block for good.
        if (!result.ok)
            child->kill(SIGKILL);
        child->reap();
        result.usage = child->usage();
        return result;
    }

    static double number(const Finished& run, const std::string& key)
    {
        auto it = run.values.find(key);
        // A missing figure becomes NAN and not 0: it carries through the later subtraction or
        // division, where 0 would pass for a real moment or size. Job::number() differs here and
        // gives 0, which is why its users test has() first.
        return it == run.values.end() ? NAN : std::atof(it->second.c_str());
    }

    // Runs the probe, the bare program and the bare program with a label in turn on one platform.
    // Row i of each result list comes from the same round i, and ratios() relies on that pairing.
    void runStartup(const std::string& platform)
    {
        std::printf("start-up and memory on %s ...\n", platform.c_str());
        std::fflush(stdout);
        Desktop desktop;
        // Without a desktop there is nothing to show windows on, so this platform's start-up part
        // is left out and run() goes on with the next.
        if (platform == "xcb" && !desktop.start(m_base, m_work, 0))
            return;
        const Env env = envFor(platform, desktop.display());
        const std::vector<std::vector<std::string>> programs{
            {m_options.probe, "startup"}, {m_options.bare}, {m_options.bare, "label"}};
        const std::vector<std::string> names{"probe", "bare", "label"};
        // Two unrecorded rounds bring the programs, their libraries and the fresh cache directory
        // into a warm state, so that the first recorded run is not an outlier.
        for (int i = 0; i < 2; ++i) {
            for (size_t p = 0; p < programs.size(); ++p)
                runToEnd(programs[p], env, "warmup-" + names[p] + "-" + platform);
        }
        // Per program: exec to first frame, and what it reported.
        std::vector<std::vector<Finished>> runs(programs.size());
        for (int i = 0; i < m_options.startupRuns; ++i) {
            // Rotate who goes first, so that none always finds the caches warmer.
            for (size_t k = 0; k < programs.size(); ++k) {
                // With three programs, round 0 goes 0, 1, 2, round 1 goes 1, 2, 0 and round 2 goes
                // 2, 0, 1. Each program leads equally often when the number of rounds is a
                // multiple of three, as with the default 15.
                const size_t p = (k + size_t(i)) % programs.size();
                runs[p].push_back(runToEnd(programs[p], env, "startup-" + names[p] + "-" + platform));
            }
        }
        startupFigures(platform, runs[0], runs[1], runs[2]);
        pageFigures(platform, runs[0]);
        // Starts further processes of its own, so it needs the desktop still up. It comes between
        // the two figures methods because its indented row belongs to the page group.
        runPages(platform, env);
        memoryFigures(platform, runs[0], runs[1], runs[2]);
    }

    // Each run's time from one reported moment to another (from its exec
    // where `from` is empty), in milliseconds.
    static std::vector<double> spans(const std::vector<Finished>& runs, const std::string& from,
                                     const std::string& to)
    {
        std::vector<double> values;
        for (const Finished& run : runs) {
            // The driver's own spawn time is subtracted from a moment the child reported, which
            // works because both read the same monotonic clock. A spawn at 1000000000 ns and a
            // "painted" at 1250000000 ns give 250 ms.
            const double begin = from.empty() ? double(run.spawned) : number(run, from);
            // Every run adds a value, even a NAN, so that index i still means round i when two
            // lists are paired.
            values.push_back((number(run, to) - begin) / Ms);
        }
        return values;
    }

    // Pair by pair: runs of the two programs that took turns.
    static std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b)
    {
        std::vector<double> values;
        // Dividing within a round cancels load that slowed both programs alike: 240 ms against 200
        // ms gives 1.2. Should the lists differ in length, the surplus is ignored.
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            values.push_back(a[i] / b[i]);
        return values;
    }

    static std::vector<double> mebibytes(const std::vector<Finished>& runs, const std::string& key)
    {
        std::vector<double> values;
        for (const Finished& run : runs)
            values.push_back(number(run, key) / 1024);
        return values;
    }

    static std::vector<double> milliseconds(const std::vector<Finished>& runs, const std::string& key)
    {
        std::vector<double> values;
        for (const Finished& run : runs)
            values.push_back(number(run, key) / Ms);
        return values;
    }

    void startupFigures(const std::string& platform, const std::vector<Finished>& setupRuns,
                        const std::vector<Finished>& bareRuns, const std::vector<Finished>& labelRuns)
    {
        const std::vector<double> setup = spans(setupRuns, "", "painted");
        const std::vector<double> bare = spans(bareRuns, "", "painted");
        const std::vector<double> label = spans(labelRuns, "", "painted");
        // The four indented rows split this one without gap or overlap: each span begins at the
        // moment where the previous one ended. A new moment has to be put between two neighbours
        // to keep the sum right.
        m_table.add("start-up: exec to first frame, setup (ms)", platform, setup, 1);
        m_table.add("  exec to main()", platform, spans(setupRuns, "", "main_entered"), 1);
        m_table.add("  SetupApplication", platform, spans(setupRuns, "main_entered", "initialised"), 1);
        m_table.add("  main window", platform, spans(setupRuns, "initialised", "main_window_made"), 1);
        m_table.add("  show to first frame", platform, spans(setupRuns, "main_window_made", "painted"), 1);
        // The same split for the bare program, which has one step fewer: its window is made after
        // "application_made" and so counts in the last row.
        m_table.add("start-up: exec to first frame, bare Qt (ms)", platform, bare, 1);
        m_table.add("  exec to main()", platform, spans(bareRuns, "", "main_entered"), 1);
        m_table.add("  QApplication", platform, spans(bareRuns, "main_entered", "application_made"), 1);
        m_table.add("  show to first frame", platform, spans(bareRuns, "application_made", "painted"), 1);
        m_table.add("start-up: bare Qt with one label (ms)", platform, label, 1);
        m_table.add("start-up: ratio setup / bare", platform, ratios(setup, bare), 2, "<= 1.20",
                    atMost(ratios(setup, bare), 1.2));
        // The window with one label is the least a program that draws text
        // pays: fontconfig, FreeType and HarfBuzz, which the bare one never starts.
        m_table.add("start-up: ratio setup / bare with label", platform, ratios(setup, label), 2, "<= 1.05",
                    atMost(ratios(setup, label), 1.05));
    }

    void pageFigures(const std::string& platform, const std::vector<Finished>& setupRuns)
    {
        // Uses the same recorded probe runs as the start-up figures; the probe reports the page
        // times after its first frame in the same process.
        const std::vector<double> pages = milliseconds(setupRuns, "pages_ns");
        m_table.add("twelve pages created, first set (ms)", platform, pages, 2, "<= 15 ms",
                    atMost(pages, 15));
        m_table.add("  the eleven after the first frame", platform, milliseconds(setupRuns, "rest_ns"), 2);
        m_table.add("twelve pages created, second set (ms)", platform,
                    milliseconds(setupRuns, "pages_again_ns"), 2);
    }

    void memoryFigures(const std::string& platform, const std::vector<Finished>& setupRuns,
                       const std::vector<Finished>& bareRuns, const std::vector<Finished>& labelRuns)
    {
        const std::vector<double> setup = mebibytes(setupRuns, "hwm_kb");
        m_table.add("peak memory once all pages exist, setup (MiB)", platform, setup, 1);
        m_table.add("  private (MiB)", platform, mebibytes(setupRuns, "anon_kb"), 1);
        m_table.add("  mapped files (MiB)", platform, mebibytes(setupRuns, "file_kb"), 1);
        m_table.add("peak memory at first frame, bare Qt (MiB)", platform, mebibytes(bareRuns, "hwm_kb"), 1);
        m_table.add("  private (MiB)", platform, mebibytes(bareRuns, "anon_kb"), 1);
        m_table.add("  mapped files (MiB)", platform, mebibytes(bareRuns, "file_kb"), 1);
        m_table.add("peak memory, bare Qt with one label (MiB)", platform, mebibytes(labelRuns, "hwm_kb"), 1);
        // Paired round by round like the start-up ratios. The two sides are taken at different
        // points, the probe's with all pages made and the bare program's at its first frame, so
        // the ratio includes the cost of the pages.
        const std::vector<double> againstBare = ratios(setup, mebibytes(bareRuns, "hwm_kb"));
        const std::vector<double> againstLabel = ratios(setup, mebibytes(labelRuns, "hwm_kb"));
        m_table.add("peak memory: ratio setup / bare", platform, againstBare, 2, "<= 1.20",
                    atMost(againstBare, 1.2));
        m_table.add("peak memory: ratio setup / bare with label", platform, againstLabel, 2, "<= 1.10",
                    atMost(againstLabel, 1.1));
    }

    // Where the creation time goes: the set with the accessibility bridge
    // already up, and each page on its own (best of several, warm).
    void runPages(const std::string& platform, const Env& env)
    {
        std::vector<double> set;
        std::map<std::string, std::vector<double>> each;
        std::vector<std::string> order;
        // A third of the start-up runs but no fewer than three: 15 gives 5, and 6 still gives 3.
        for (int i = 0; i < std::max(3, m_options.startupRuns / 3); ++i) {
            std::unique_ptr<Child> child =
                Child::spawn({m_options.probe, "pages"}, env, log("pages-" + platform));
            if (!child)
                return;
            std::string line;
            const int64_t deadline = nowNs() + 30 * Second;
            // Lines are handled as they come and not through runToEnd(), whose map would keep one
            // "page" line out of many.
            while (child->readLine(line, deadline)) {
                std::string rest;
                const std::string key = splitKey(line, rest);
                if (key == "pages_ns")
                    set.push_back(std::atof(rest.c_str()) / Ms);
                if (key == "page") {
                    // The rest of a page line is a name, a space and nanoseconds: "Name 1500000"
                    // adds 1.5 ms to the list of "Name".
                    const std::string name = rest.substr(0, rest.find(' '));
                    // A map sorts by name, so the order in which the probe first reported the
                    // pages is kept apart for the note.
                    if (each.find(name) == each.end())
                        order.push_back(name);
                    each[name].push_back(std::atof(rest.substr(rest.find(' ') + 1).c_str()) / Ms);
                }
            }
            // Covers both a child that hit the deadline and one that closed its output but has not
            // quit; reap() would otherwise wait for it.
            child->kill(SIGKILL);
            child->reap();
        }
        m_table.add("  with the accessibility bridge already up", platform, set, 2);
        std::string list;
        for (const std::string& name : order) {
            char figure[64];
            // The median over all processes, so one slow start does not colour a page's figure.
            // snprintf() cuts an overlong name to fit the buffer.
            std::snprintf(figure, sizeof figure, "%s %.2f", name.c_str(), statsOf(each[name]).median);
            list += (list.empty() ? "" : ", ") + std::string(figure);
        }
        if (!list.empty())
            m_table.note(platform + ": each page alone, warm (ms): " + list);
    }

    // Takes its list by value, so the caller's figures keep their original unit and can be used
    // again.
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
        // Declared before planned and so destroyed after it: any child still alive is ended by its
        // Job before the desktop it draws on goes away.
        std::vector<std::unique_ptr<Desktop>> desktops;
        std::vector<Planned> planned;
        for (const std::string& platform : m_options.platforms) {
            for (const std::string kind : {"timing", "progress", "bare-idle"}) {
                // The bare program is a reference for the idle cost alone and runs once per
                // platform. With the defaults that makes 3 + 3 + 1 jobs on each of two platforms,
                // 14 in all.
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
            // The last argument differs for each desktop, as they are all up at the same time; 0
            // is taken by the start-up part, hence the plus one.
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
            // The index makes the name unique, since repetitions of one kind write at the same
            // time.
            const std::string logName = plan.kind + "-" + plan.platform + "-" + std::to_string(i);
            if (plan.kind == "bare-idle") {
                job.child = Child::spawn({m_options.bare, "idle"}, env, log(logName));
            } else {
                job.child = Child::spawn({m_options.probe, plan.kind}, env, log(logName));
            }
            // A job that did not start must not reach runJobs(), which uses the child without a
            // test; jobsOf() leaves it out of the figures too.
            if (!job.child)
                continue;
            // Generous against the expected length, so that it catches hangs and not slow runs. A
            // progress run takes about 20 s of its 40. With 10 idle seconds the others get 32 s,
            // for 6 s of screens, 1 s to settle and the 10 s span.
            job.giveUpAt = nowNs() + (plan.kind == "progress" ? 40 : 12 + 2 * m_options.idleSeconds) * Second;
            if (plan.kind != "progress") {
                // Idle: one second to settle after the waiting page came up,
                // then the measured span, then the end.
                const std::string readyKey = plan.kind == "timing" ? "customer_shown" : "painted";
                // The key is captured by value, because the callback runs long after this turn of
                // the loop is over. The deadline counts from when the driver saw the line, not
                // from the moment the child reported.
                job.onLine = [readyKey](Job& self, const std::string& key, int64_t now) {
                    if (key == readyKey)
                        self.deadline = now + Second;
                };
                job.onDeadline = [idleSpan](Job& self, int64_t) {
                    // Called twice per job, told apart by the number of samples. The first call
                    // arms the second, counted from the first sample's own time so that delay in
                    // the driver does not shorten the span; the second ends the child.
                    self.samples.push_back(sampleProcess(self.child->pid()));
                    if (self.samples.size() == 1)
                        self.deadline = self.samples.front().at + idleSpan;
                    else
                        self.child->kill(SIGTERM);
                };
            }
            // A plain pointer is enough: each Job sits in its own allocation owned by planned,
            // which outlives runJobs().
            jobs.push_back(&job);
        }
        // Returns when every started job has ended, so the figures below read complete results.
        runJobs(jobs);

        for (const std::string& platform : m_options.platforms) {
            timedScreenFigures(platform, planned);
            progressFigures(platform, planned);
            idleFigures(platform, planned);
        }
    }

    // Ties a job to the platform and kind it was planned for. The Job is held by pointer, so its
    // address stays the same while the list of plans grows.
    struct Planned {
        std::string platform;
        std::string kind;
        std::unique_ptr<Job> job;
    };

    // The finished jobs of one kind on one platform.
    static std::vector<const Job*> jobsOf(const std::vector<Planned>& planned, const std::string& platform,
                                          const std::string& kind)
    {
        std::vector<const Job*> jobs;
        for (const Planned& plan : planned) {
            if (plan.platform == platform && plan.kind == kind && plan.job->child)
                jobs.push_back(plan.job.get());
        }
        return jobs;
    }

    void timedScreenFigures(const std::string& platform, const std::vector<Planned>& planned)
    {
        std::vector<double> first, second, total, startOffset;
        for (const Job* job : jobsOf(planned, platform, "timing")) {
            // A run that lacks a moment is dropped from all lists at once, which keeps first and
            // second the same length and in step for the drift below.
            if (!job->has("start_shown") || !job->has("customer_shown"))
                continue;
            const double prep = double(job->number("prep_started"));
            const double start = double(job->number("start_shown"));
            const double customer = double(job->number("customer_shown"));
            first.push_back((start - prep) / Second);
            second.push_back((customer - start) / Second);
            total.push_back((customer - prep) / Second);
            startOffset.push_back((prep - double(job->number("pages_begin"))) / Ms);
        }
        // The tolerance is the half percent in the label as seconds: 0.5 % of 3.0 is 0.015, and of
        // 6.0 it is 0.03. Label and number have to be changed together.
        m_table.add("preparation window shown (s)", platform, first, 4, "3.0 s +-0.5 %",
                    within(first, 3.0, 0.015));
        m_table.add("start page shown (s)", platform, second, 4, "3.0 s +-0.5 %", within(second, 3.0, 0.015));
        m_table.add("preparation to customer page (s)", platform, total, 4, "6.0 s +-0.5 %",
                    within(total, 6.0, 0.03));
        std::vector<double> drift;
        // Both screens are meant to last equally long, so this shows what one has over the other:
        // 3.0004 s and then 3.0012 s give 0.8 ms.
        for (size_t i = 0; i < first.size(); ++i)
            drift.push_back((second[i] - first[i]) * 1000);
        m_table.add("  second screen minus first (ms)", platform, drift, 1);
        m_table.add("  timer start after page-set begin (ms)", platform, startOffset, 2);
    }

    void progressFigures(const std::string& platform, const std::vector<Planned>& planned)
    {
        std::vector<double> pass1, pass2, total, tickMedian, tickWorst, lastTickLag;
        int timedOut = 0;
        for (const Job* job : jobsOf(planned, platform, "progress")) {
            // A run counts as failed when it had to be killed or ended without the last moment;
            // none of its partial times enter the figures.
            if (job->timedOut || !job->has("reboot_shown")) {
                ++timedOut;
                continue;
            }
            const double shown = double(job->number("progress_show"));
            const double pass = double(job->number("pass_shown"));
            const double reboot = double(job->number("reboot_shown"));
            total.push_back((reboot - shown) / Second);
            if (job->has("pass_shown")) {
                // The two passes share the "pass_shown" moment, so together they make up the total
                // of the same run.
                pass1.push_back((pass - shown) / Second);
                pass2.push_back((reboot - pass) / Second);
            }
            std::vector<double> intervals;
            double previous = shown;
            // A multimap keeps equal keys in the order they were inserted, so the ticks come out
            // in the order they were reported and the intervals are true differences between
            // neighbours.
            auto range = job->values.equal_range("tick");
            int count = 0;
            double last = NAN;
            for (auto it = range.first; it != range.second; ++it) {
                // Takes the number after the first space, so in "7 123" the time is 123. The first
                // interval runs from the showing of the window to the first tick.
                const double at = std::atof(it->second.substr(it->second.find(' ') + 1).c_str());
                intervals.push_back((at - previous) / Ms);
                previous = last = at;
                ++count;
            }
            if (!intervals.empty()) {
                const Stats tick = statsOf(intervals);
                tickMedian.push_back(tick.median);
                // The larger distance from 100 ms on either side: intervals between 98 and 103 ms
                // give 3.
                tickWorst.push_back(std::max(std::fabs(tick.max - 100), std::fabs(tick.min - 100)));
                // Shows whether small delays add up, which the median hides: a 200th tick at 20003
                // ms after the window was shown gives 3, while ticks that are late but catch up
                // stay near 0.
                lastTickLag.push_back((last - shown) / Ms - 100.0 * count);
            }
        }
        m_table.add("progress run, first pass (s)", platform, pass1, 4, "10.0 s +-0.5 %",
                    within(pass1, 10.0, 0.05));
        m_table.add("progress run, second pass (s)", platform, pass2, 4, "10.0 s +-0.5 %",
                    within(pass2, 10.0, 0.05));
        // One failed run is enough to withhold the verdict, since the runs that did finish would
        // otherwise make the limit look met.
        m_table.add("progress window to restart question (s)", platform, total, 4, "20.0 s +-0.5 %",
                    timedOut ? Verdict::Unavailable : within(total, 20.0, 0.1));
        m_table.add("  tick interval, median (ms)", platform, tickMedian, 2);
        m_table.add("  tick interval, worst deviation (ms)", platform, tickWorst, 2);
        m_table.add("  last tick minus 100 ms x ticks (ms)", platform, lastTickLag, 2);
        if (timedOut)
            m_table.note(platform + ": " + std::to_string(timedOut) +
                         " progress run(s) never reached the restart question");
    }

    void idleFigures(const std::string& platform, const std::vector<Planned>& planned)
    {
        std::vector<double> idleCpu, idleWakeups, bareCpu, bareWakeups;
        std::vector<std::string> timers;
        bool timersForeign = false;
        int timersReported = 0;
        for (const Job* job : jobsOf(planned, platform, "timing")) {
            // The "timers" key says that the probe made its report, the "timer" lines hold one
            // timer each. Counting reports separates a page without timers from a run that never
            // got as far as reporting.
            if (job->has("timers")) {
                ++timersReported;
                auto range = job->values.equal_range("timer");
                for (auto it = range.first; it != range.second; ++it) {
                    // The list in the note comes from the first report alone, as the repetitions
                    // would name the same timers again; the owner test below still looks at every
                    // run.
                    if (timersReported == 1)
                        timers.push_back(it->second);
                    // The customer page's own controls may keep timers (the
                    // caret of its focused field).
                    if (it->second.rfind("fmInstall2", 0) != 0)
                        timersForeign = true;
                }
            }
            addIdle(*job, idleCpu, idleWakeups);
        }
        for (const Job* job : jobsOf(planned, platform, "bare-idle"))
            addIdle(*job, bareCpu, bareWakeups);
        // Judged by the worst run and not the median, so a single busy repetition misses the
        // limit.
        m_table.add("idle CPU on customer page (%)", platform, idleCpu, 4, "< 0.1 %",
                    idleCpu.empty()              ? Verdict::Unavailable
                    : statsOf(idleCpu).max < 0.1 ? Verdict::Met
                                                 : Verdict::Missed);
        // The verdict rests on who owns the reported timers and not on the measured rate, which is
        // shown for comparison with the bare program. One foreign timer in any run is a miss.
        m_table.add("idle wake-ups on customer page (/s)", platform, idleWakeups, 2, "page's own only",
                    timersReported == 0 ? Verdict::Unavailable
                    : timersForeign     ? Verdict::Missed
                                        : Verdict::Met);
        m_table.add("  bare Qt idle CPU (%)", platform, bareCpu, 4);
        m_table.add("  bare Qt idle wake-ups (/s)", platform, bareWakeups, 2);
        std::string list;
        for (const std::string& timer : timers)
            list += (list.empty() ? "" : "; ") + timer;
        m_table.note(platform + ": timers while the customer page waits: " + (list.empty() ? "none" : list));
    }

    void addIdle(const Job& job, std::vector<double>& cpu, std::vector<double>& wakeups) const
    {
        // Fewer than two samples means the job ended or was killed before the measured span was
        // over, so there is no span to divide by.
        if (job.samples.size() < 2)
            return;
        const ProcessSample& a = job.samples[0];
        const ProcessSample& b = job.samples[1];
        const double span = double(b.at - a.at);
        // CPU time over elapsed time, both in nanoseconds: 10 ms of work in 10 s is 0.1 %. All
        // threads are summed, so several busy ones could exceed 100 %.
        cpu.push_back(100.0 * double(b.cpuNs - a.cpuNs) / span);
        // Scaled to one second: 50 switches in 10 s are 5 per second. The count includes both
        // voluntary and involuntary switches.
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
        // One more than asked for, because the first run only warms the caches: 7 recorded runs
        // take 8 processes.
        for (int i = 0; i < m_options.treeRuns + 1; ++i) {
            Finished run = runToEnd({m_options.probe, "tree"}, env, "tree-" + platform);
            // Tested before the warm-up is skipped, so a page without a tree costs one process and
            // not all of them.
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
            // The rows are still added with empty lists, so the table shows that these limits
            // exist and were not judged.
            m_table.add("tree expanded, all nodes (ms)", platform, {}, 2, "<= 16 ms", Verdict::Unavailable);
            m_table.add("install-state menu open to frame (ms)", platform, {}, 2, "<= 16 ms",
                        Verdict::Unavailable);
            m_table.note(platform + ": the component page has no tree or menu yet");
            return;
        }
        // Works on a copy, so a list can be scaled once for the row and again for the verdict
        // without being scaled twice. The node counts are passed without it, as they are not
        // times.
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
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // At the end of the line it gives an empty string, which atoi() turns into 0 and the
        // limits below into 1.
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
            // A given list replaces the default and does not add to it: "--parts tree" leaves only
            // the tree part.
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
    // Checked after the loop, so the two options may stand anywhere; an option given without its
    // value is caught here as well.
    if (options.probe.empty() || options.bare.empty()) {
        std::fprintf(stderr, "--probe and --bare are required\n");
        return 2;
    }
    // A write to a pipe whose reader has gone then fails with an error and does not end the
    // driver. An ignored signal stays ignored across exec, so the children start with the same
    // setting.
    signal(SIGPIPE, SIG_IGN);
    return Bench(std::move(options)).run();
}
