// The benchmark: starts the programs under test, gathers their figures and prints them as one table beside their
// goals, then writes the table with the machine it ran on into the performance document.
//
//   blinkora_bench BUILD_DIR DOCUMENT [PART...]
//
// PART: startup, idle, timing, cpu, memo, receiving, shapes, record, keying, tone, sight. With parts named, only they
// run, and their rows are printed without writing the document.
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "bench/edge_stats.h"
#include "bench/proc_stats.h"
#include "bench/process.h"
#include "bench/report.h"

namespace {

using bench::Child;
using Figures = std::map<std::string, std::string>;

constexpr int kStartUpRuns = 5;
// The start-ups on each size of record: more, as the sizes are told apart by a few per cent.
constexpr int kRecordStartUpRuns = 11;
constexpr int kSettleMs = 3'000;
constexpr int kIdleWindowMs = 20'000;
constexpr int kFlashMs = 38;  // the bare window's flash period: about the edge rate of the sending figures
constexpr int kWindowIdleSeconds = 8;
constexpr int kCpuRounds = 3;
constexpr int kCpuSeconds = 10;

struct Programs {
    std::string blinkora;   // the real program
    std::string probe;      // the program's own start-up with the probe beside it
    std::string bare;       // the bare window with the probe beside it
    std::string bareTone;   // the same with Qt Multimedia, for its tone while lit
    std::string timing;     // the timing driver
    std::string memo;       // the character step, the kick and Start against the memo's size
    std::string receiving;  // the big input file driver
    std::string shapes;     // the memo with texts of every shape
    std::string record;     // the training record at a learner's scale
    std::string keying;     // the keying decoder's accuracy
    std::string tone;       // the tone against the lamp
    std::string keyLamp;    // key to lamp, watched from outside
    std::string bareKey;    // the bare Xlib window it compares with
    std::string sight;      // the sight conditions' scene against a bare window
};

double number(const Figures& figures, const std::string& key) {
    const auto it = figures.find(key);
    if (it == figures.end()) {
        std::cerr << "missing figure " << key << "\n";
        std::exit(1);
    }
    return std::stod(it->second);
}

// Milliseconds from just before exec to the first paint the probe reports.
double startUpMs(const std::string& program, const std::vector<std::string>& environment = {}) {
    const long long before = bench::monotonicNanoseconds();
    std::vector<std::string> probed = environment;
    probed.push_back("BLINKORA_PROBE=first-paint");
    const Figures figures = bench::collect(bench::spawnProgram({program}, probed));
    return (number(figures, "first_paint_ns") - static_cast<double>(before)) / 1e6;
}

// The sizes of record the start-up and Progress are measured on: years of daily 15-minute sessions.
constexpr int kRecordYears[] = {0, 1, 5, 10};
// The rounds of Progress opened on each size of record.
constexpr int kProgressRounds = 5;

// A folder holding a data folder for each size of record (<n>y, the answer Keep beside its record), made once by
// record_bench; its figures (the checks and bytes of each) go into `figures`.
const std::string& recordFolders(const Programs& programs, Figures& figures) {
    static std::string folder;
    if (!folder.empty()) return folder;
    std::string pattern = (std::filesystem::temp_directory_path() / "blinkora-records-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "cannot make a folder for the records\n";
        std::exit(1);
    }
    folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    std::cerr << "  making records of 0, 1, 5 and 10 years\n";
    const Figures made = bench::collect(bench::spawnProgram({programs.record, "make", folder}));
    figures.insert(made.begin(), made.end());
    return folder;
}

// The program's start-up with each size of record kept (its data and settings in that record's folder), alternating
// the sizes, after one unmeasured start of each.
void measureStartUpByRecord(const Programs& programs, Figures& figures) {
    const std::string& folder = recordFolders(programs, figures);
    const auto environment = [&folder](int years) {
        const std::string home = folder + "/" + std::to_string(years) + "y";
        return std::vector<std::string>{"XDG_DATA_HOME=" + home, "XDG_CONFIG_HOME=" + home};
    };
    std::map<int, std::vector<double>> runs;
    for (const int years : kRecordYears) startUpMs(programs.probe, environment(years));
    for (int run = 0; run < kRecordStartUpRuns; ++run) {
        for (const int years : kRecordYears) runs[years].push_back(startUpMs(programs.probe, environment(years)));
    }
    for (const auto& [years, times] : runs) {
        figures["startup_record_" + std::to_string(years) + "y_ms"] = std::to_string(bench::percentile(times, 50));
    }
}

// Start-up of both programs, alternating, after one unmeasured start of each to warm the file cache.
void measureStartUp(const Programs& programs, Figures& figures) {
    startUpMs(programs.probe);
    startUpMs(programs.bare);
    std::vector<double> program;
    std::vector<double> bare;
    for (int run = 0; run < kStartUpRuns; ++run) {
        program.push_back(startUpMs(programs.probe));
        bare.push_back(startUpMs(programs.bare));
    }
    figures["startup_program_ms"] = std::to_string(bench::percentile(program, 50));
    figures["startup_bare_ms"] = std::to_string(bench::percentile(bare, 50));
    measureStartUpByRecord(programs, figures);
}

// The memory of `program` (its output dropped) once it has settled after start-up; the process is left running.
bench::MemorySample settledMemory(const Child& child) {
    bench::sleepMilliseconds(kSettleMs);
    return bench::sampleMemory(child.pid).value_or(bench::MemorySample{});
}

void putMemory(Figures& figures, const std::string& prefix, const bench::MemorySample& memory) {
    figures[prefix + "_pss_kib"] = std::to_string(memory.pssKiB);
    figures[prefix + "_hwm_kib"] = std::to_string(memory.peakRssKiB);
}

// The bare window's memory, then the real program's memory and its 20 idle seconds (3 s after its start); beside it,
// the probed start-up counts the timer events that reach the program's objects, and the bare window flashing a
// circle gives the least CPU time and wakeups of sending with Qt Widgets here.
void measureWindowsIdle(const Programs& programs, Figures& figures);

void measureIdle(const Programs& programs, Figures& figures) {
    const Child bare = bench::spawnProgram({programs.bare}, {}, false);
    putMemory(figures, "bare", settledMemory(bare));
    bench::terminate(bare);

    const Child program = bench::spawnProgram({programs.blinkora}, {}, false);
    putMemory(figures, "program", settledMemory(program));
    const Child probe = bench::spawnProgram({programs.probe}, {"BLINKORA_PROBE=idle"});
    const Child flashing =
        bench::spawnProgram({programs.bare}, {"BLINKORA_BARE_FLASH=" + std::to_string(kFlashMs)}, false);
    bench::sleepMilliseconds(kSettleMs);
    const auto first = bench::sampleProcess(program.pid);
    const auto flashFirst = bench::sampleProcess(flashing.pid);
    bench::sleepMilliseconds(kIdleWindowMs);
    const auto last = bench::sampleProcess(program.pid);
    const auto flashLast = bench::sampleProcess(flashing.pid);
    bench::terminate(program);
    bench::terminate(flashing);
    const Figures counts = bench::collect(probe);
    if (!first || !last || !flashFirst || !flashLast) {
        std::cerr << "a program ended while it was measured\n";
        std::exit(1);
    }
    figures["bare_flash_edges"] = std::to_string(kIdleWindowMs / kFlashMs);
    figures["bare_flash_switches"] = std::to_string(flashLast->contextSwitches - flashFirst->contextSwitches);
    figures["bare_flash_cpu_ms"] =
        std::to_string(static_cast<double>(flashLast->cpuTicks - flashFirst->cpuTicks) * bench::millisecondsPerTick());
    figures.insert(counts.begin(), counts.end());
    figures["idle_seconds"] = std::to_string(kIdleWindowMs / 1000.0);
    figures["idle_switches"] = std::to_string(last->contextSwitches - first->contextSwitches);
    figures["idle_cpu_ms"] =
        std::to_string(static_cast<double>(last->cpuTicks - first->cpuTicks) * bench::millisecondsPerTick());
    figures["idle_run_ms"] = std::to_string(static_cast<double>(last->runNanoseconds - first->runNanoseconds) / 1e6);
    measureWindowsIdle(programs, figures);
}

// Idle with each window open: the probed program opens it (by its action) and counts, over kWindowIdleSeconds after
// 3 s, the wake-ups of its own objects and all timer events, while the threads' context switches are sampled from
// outside: the main thread (the program's timers and Qt's, the X events it reads) apart from Qt's other threads.
const std::vector<std::pair<std::string, std::string>> kIdleWindows = {
    {"lamp", ""},
    {"sending_practice", "sendingPracticeAction"},
    {"exchange", "exchangeAction"},
    {"instant_copy", "instantCopyAction"},
    {"progress", "progressAction"},
    {"copy_check", "checkCopyAction"},
    {"drill_builder", "customDrillAction"},
    {"transceiver", "transceiverAction"},
    {"tone", "toneAction"},
};

void measureWindowsIdle(const Programs& programs, Figures& figures) {
    char home[] = "/tmp/blinkora-bench-XXXXXX";
    if (!mkdtemp(home)) {
        std::cerr << "no temporary directory\n";
        std::exit(1);
    }
    for (const auto& [name, action] : kIdleWindows) {
        const Child child = bench::spawnProgram(
            {programs.probe}, {"BLINKORA_PROBE=idle", "BLINKORA_PROBE_SECONDS=" + std::to_string(kWindowIdleSeconds),
                               "BLINKORA_PROBE_OPEN=" + action, std::string("XDG_CONFIG_HOME=") + home,
                               std::string("XDG_DATA_HOME=") + home});
        std::map<pid_t, bench::ThreadSample> first;
        std::map<pid_t, bench::ThreadSample> last;
        while (const auto line = bench::readLine(child)) {
            if (*line == "mark=start") first = bench::sampleThreads(child.pid);
            if (*line == "mark=end") {
                last = bench::sampleThreads(child.pid);
                break;
            }
        }
        const Figures counts = bench::collect(child);
        double main = 0;
        std::map<std::string, double> others;
        for (const auto& [tid, sample] : last) {
            const auto before = first.find(tid);
            const double switches = static_cast<double>(sample.contextSwitches -
                                                        (before == first.end() ? 0 : before->second.contextSwitches));
            if (tid == child.pid)
                main = switches;
            else
                others[sample.name] += switches;
        }
        const std::string key = "window_idle_" + name + "_";
        figures[key + "own"] = counts.count("idle_own_object_events") ? counts.at("idle_own_object_events") : "nan";
        figures[key + "timer_events"] = counts.count("idle_timer_events") ? counts.at("idle_timer_events") : "nan";
        figures[key + "main"] = std::to_string(main);
        double otherTotal = 0;
        std::string named;
        for (const auto& [thread, switches] : others) {
            otherTotal += switches;
            if (switches > 0)
                named += (named.empty() ? "" : ", ") + thread + " " + std::to_string(std::lround(switches));
        }
        figures[key + "other"] = std::to_string(otherTotal);
        figures[key + "other_named"] = named;
        std::cerr << "  " << name << ": own " << figures[key + "own"] << ", timer events "
                  << figures[key + "timer_events"] << ", main thread " << main << ", others " << otherTotal << " ("
                  << named << ")\n";
    }
    figures["window_idle_seconds"] = std::to_string(kWindowIdleSeconds);
    std::filesystem::remove_all(home);
}

void measureTiming(const Programs& programs, Figures& figures) {
    for (const char* mode : {"timing", "sending"}) {
        std::cerr << "  timing_bench " << mode << "\n";
        const Figures part = bench::collect(bench::spawnProgram({programs.timing, mode}));
        figures.insert(part.begin(), part.end());
    }
}

// CPU time and wakeups per lamp edge at Speed 1 without Slow and Space 6, seen from outside: the program sending with
// the tone off and on, the bare window flashing a circle as often, and the bare window playing a tone while its circle
// is lit, one after the other in each round, so a machine busy with other work weighs on all four alike.
struct PerEdge {
    double cpuMs = 0;
    double switches = 0;
};

PerEdge perEdge(const std::vector<std::string>& argv, const std::vector<std::string>& environment, Figures& printed) {
    const Child child = bench::spawnProgram(argv, environment);
    std::optional<bench::ProcessSample> first;
    std::optional<bench::ProcessSample> last;
    double edges = 0;
    while (const auto line = bench::readLine(child)) {
        if (*line == "mark=start") {
            first = bench::sampleProcess(child.pid);
        } else if (*line == "mark=end") {
            last = bench::sampleProcess(child.pid);
            break;
        } else if (const auto equals = line->find('='); equals != std::string::npos) {
            printed[line->substr(0, equals)] = line->substr(equals + 1);
            if (line->rfind("edges=", 0) == 0) edges = std::stod(line->substr(equals + 1));
        }
    }
    const Figures rest = bench::collect(child);
    printed.insert(rest.begin(), rest.end());
    if (!first || !last || edges == 0) {
        std::cerr << argv[0] << " showed no edges while it was measured\n";
        std::exit(1);
    }
    return {static_cast<double>(last->runNanoseconds - first->runNanoseconds) / 1e6 / edges,
            static_cast<double>(last->contextSwitches - first->contextSwitches) / edges};
}

void measureCpu(const Programs& programs, Figures& figures) {
    const std::string seconds = std::to_string(kCpuSeconds);
    // The probed program's own main, with settings and record of its own: nothing remembered, nothing kept.
    char home[] = "/tmp/blinkora-bench-XXXXXX";
    if (!mkdtemp(home)) {
        std::cerr << "no temporary directory\n";
        std::exit(1);
    }
    const std::vector<std::string> sending = {"BLINKORA_PROBE=sending", "BLINKORA_PROBE_SECONDS=" + seconds,
                                              std::string("XDG_CONFIG_HOME=") + home,
                                              std::string("XDG_DATA_HOME=") + home};
    std::vector<std::string> tone = sending;
    tone.push_back("BLINKORA_PROBE_TONE=1");
    const std::vector<std::pair<std::string, std::vector<std::string>>> subjects = {
        {"bare", {"BLINKORA_BARE_FLASH=" + std::to_string(kFlashMs), "BLINKORA_BARE_MARKS=" + seconds}},
        {"program", sending},
        {"tone", tone},
        {"bare_tone",
         {"BLINKORA_BARE_FLASH=" + std::to_string(kFlashMs), "BLINKORA_BARE_MARKS=" + seconds, "BLINKORA_BARE_TONE=1"}},
    };
    std::map<std::string, std::vector<double>> cpu;
    std::map<std::string, std::vector<double>> switches;
    Figures printed;
    for (int round = 0; round < kCpuRounds; ++round) {
        for (const auto& [name, environment] : subjects) {
            const std::string& program = name == "bare"        ? programs.bare
                                         : name == "bare_tone" ? programs.bareTone
                                                               : programs.probe;
            const PerEdge measured = perEdge({program}, environment, printed);
            std::cerr << "  " << name << ": " << measured.cpuMs << " ms, " << measured.switches
                      << " wakeups per edge\n";
            cpu[name].push_back(measured.cpuMs);
            switches[name].push_back(measured.switches);
        }
    }
    std::filesystem::remove_all(home);
    for (const auto& [name, environment] : subjects) {
        figures["cpu_" + name + "_ms_per_edge"] = std::to_string(bench::percentile(cpu[name], 50));
        figures["cpu_" + name + "_switches_per_edge"] = std::to_string(bench::percentile(switches[name], 50));
    }
    figures["cpu_rounds"] = std::to_string(kCpuRounds);
    figures["cpu_seconds"] = seconds;
    figures["cpu_tone_silent"] = printed.count("tone_silent") ? "1" : "0";
    figures["cpu_bare_tone_silent"] = printed.count("bare_tone_silent") ? "1" : "0";
}

void measureMemo(const Programs& programs, Figures& figures) {
    const Figures part = bench::collect(bench::spawnProgram({programs.memo}));
    figures.insert(part.begin(), part.end());
}

void measureReceiving(const Programs& programs, Figures& figures) {
    const Figures part = bench::collect(bench::spawnProgram({programs.receiving}));
    figures.insert(part.begin(), part.end());
}

// Each shape in a process of its own, so its memory is measured from a fresh start.
void measureShapes(const Programs& programs, Figures& figures) {
    const std::string names = bench::collect(bench::spawnProgram({programs.shapes, "--list"}))["shapes"];
    std::istringstream list(names);
    for (std::string name; std::getline(list, name, ',');) {
        std::cerr << "  shape " << name << "\n";
        const Figures part = bench::collect(bench::spawnProgram({programs.shapes, name}));
        figures.insert(part.begin(), part.end());
    }
    figures["shapes"] = names;
}

void measureRecord(const Programs& programs, Figures& figures) {
    const Figures part = bench::collect(bench::spawnProgram({programs.record}));
    figures.insert(part.begin(), part.end());
    // Progress on each size of record, each in a process of its own so that its memory is measured from a fresh start;
    // the sizes alternate over a few rounds, as the shared libraries' part of the PSS moves with what else runs.
    const std::string& folder = recordFolders(programs, figures);
    std::map<int, std::vector<double>> openings;
    std::map<int, std::vector<double>> memory;
    for (int round = 0; round < kProgressRounds; ++round) {
        for (const int years : kRecordYears) {
            const std::string name = std::to_string(years) + "y";
            const Figures opened = bench::collect(
                bench::spawnProgram({programs.record, "progress", folder + "/" + name + "/blinkora/record.sqlite"}));
            openings[years].push_back(number(opened, "progress_open_ms"));
            memory[years].push_back(number(opened, "progress_pss_kib"));
        }
    }
    for (const int years : kRecordYears) {
        const std::string name = std::to_string(years) + "y";
        figures["progress_" + name + "_open_ms"] = std::to_string(bench::percentile(openings[years], 50));
        figures["progress_" + name + "_pss_kib"] = std::to_string(bench::percentile(memory[years], 50));
    }
    // The lamp while Progress opens six times during sending, on the empty record and on the ten-year one.
    for (const int years : {0, 10}) {
        const std::string name = std::to_string(years) + "y";
        std::cerr << "  sending with Progress opening, " << name << "\n";
        const Figures sent = bench::collect(
            bench::spawnProgram({programs.timing, "progress", folder + "/" + name + "/blinkora/record.sqlite"}));
        for (const char* key : {"max", "p99", "longest_gap_ms", "openings", "edges", "seconds"}) {
            figures["progress_sending_" + name + "_" + key] =
                std::to_string(number(sent, std::string("progress_sending_") + key));
        }
    }
}

// The tone's stream against the lamp, with settings and record of its own.
void measureTone(const Programs& programs, Figures& figures) {
    char home[] = "/tmp/blinkora-bench-XXXXXX";
    if (!mkdtemp(home)) {
        std::cerr << "no temporary directory\n";
        std::exit(1);
    }
    const Figures part = bench::collect(bench::spawnProgram(
        {programs.tone}, {std::string("XDG_CONFIG_HOME=") + home, std::string("XDG_DATA_HOME=") + home}));
    std::filesystem::remove_all(home);
    figures.insert(part.begin(), part.end());
}

void measureKeying(const Programs& programs, Figures& figures) {
    const Figures part = bench::collect(bench::spawnProgram({programs.keying}));
    figures.insert(part.begin(), part.end());
    std::cerr << "  key to lamp\n";
    const Figures lamp = bench::collect(bench::spawnProgram({programs.keyLamp, programs.probe, programs.bareKey}));
    figures.insert(lamp.begin(), lamp.end());
}

void measureSight(const Programs& programs, Figures& figures) {
    const Figures part = bench::collect(bench::spawnProgram({programs.sight, "20"}));
    figures.insert(part.begin(), part.end());
}

bench::Machine machine(const Figures& figures) {
    bench::Machine result;
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            result.cpu = line.substr(line.find(':') + 2);
            break;
        }
    }
    result.cores = std::thread::hardware_concurrency();
    utsname names{};
    uname(&names);
    result.kernel = std::string(names.sysname) + " " + names.release;
    const auto qt = figures.find("qt_version");
    result.qt = qt == figures.end() ? "?" : qt->second;
    const auto platform = figures.find("platform");
    result.platform = platform == figures.end() ? "?" : platform->second;
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    result.date = date;
    return result;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: blinkora_bench BUILD_DIR DOCUMENT [PART...]\n";
        return 2;
    }
    const std::string build = argv[1];
    const Programs programs{
        build + "/app/blinkora",           build + "/bench/blinkora_probe", build + "/bench/bare_window",
        build + "/bench/bare_window_tone", build + "/bench/timing_bench",   build + "/bench/memo_bench",
        build + "/bench/receiving_bench",  build + "/bench/shapes_bench",   build + "/bench/record_bench",
        build + "/bench/keying_bench",     build + "/bench/tone_bench",     build + "/bench/key_lamp_bench",
        build + "/bench/bare_key",         build + "/bench/sight_bench"};
    const std::set<std::string> parts(argv + 3, argv + argc);
    Figures figures;
    const std::pair<const char*, std::function<void(const Programs&, Figures&)>> steps[] = {
        {"startup", measureStartUp}, {"idle", measureIdle},     {"timing", measureTiming},
        {"cpu", measureCpu},         {"memo", measureMemo},     {"receiving", measureReceiving},
        {"shapes", measureShapes},   {"record", measureRecord}, {"keying", measureKeying},
        {"tone", measureTone},       {"sight", measureSight},
    };
    for (const auto& [part, step] : steps) {
        if (!parts.empty() && parts.count(part) == 0) continue;
        std::cerr << part << "\n";
        step(programs, figures);
    }

    std::vector<bench::Row> rows = bench::tableRows(figures);
    if (!parts.empty()) {
        // Only the rows of the parts that ran: the others lack their figures.
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const bench::Row& row) { return row.value.find("nan") != std::string::npos; }),
                   rows.end());
        std::cout << bench::markdownTable(rows);
        return 0;
    }
    const std::string table = bench::markdownTable(rows);
    std::cout << table;
    std::ofstream document(argv[2]);
    document << bench::document(machine(figures), figures, table);
    return document ? 0 : 1;
}
