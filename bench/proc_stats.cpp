/*
 * Reads a process's counters out of the text files in /proc, afresh at each call and with nothing
 * kept between calls. Status and memory figures go through one key lookup, while the stat and
 * schedstat lines are taken apart by position. Switches, ticks and run time are running totals, so
 * a span is measured by subtracting two samples.
 */
#include "bench/proc_stats.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

namespace {

std::string procDir(pid_t pid) { return pid == 0 ? "/proc/self" : "/proc/" + std::to_string(pid); }

// The number after "Key:" in a "Key: value [unit]" file, or nothing.
std::optional<std::int64_t> field(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Matching the key with its colon at position 0 keeps "Pss" from taking a "Pss_Anon:" line
        // and "voluntary_ctxt_switches" from taking the "nonvoluntary" one. stoll skips the blanks
        // and stops at the unit: "VmHWM:   5120 kB" gives 5120.
        if (line.rfind(key + ":", 0) == 0) return std::stoll(line.substr(key.size() + 1));
    }
    return std::nullopt;
}

}  // namespace

std::optional<ProcessSample> sampleProcess(pid_t pid) {
    const std::string dir = procDir(pid);
    std::ifstream stat(dir + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return std::nullopt;
    // Fields after the command name, which ends at the last ')': state is field 3, utime 14 and stime 15.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string value;
    ProcessSample sample;
    // The first word left is the state, hence the start at 3: "42 (a b) S 1 ..." leaves "S 1 ...".
    for (int index = 3; index <= 15 && rest >> value; ++index) {
        if (index == 14 || index == 15) sample.cpuTicks += std::stoll(value);
    }
    std::error_code error;
    // Given an error code, a task folder that cannot be opened makes an empty loop instead of an
    // exception; the check after the loop turns it into no sample.
    for (const auto& task : std::filesystem::directory_iterator(dir + "/task", error)) {
        const std::string status = task.path().string() + "/status";
        // A thread may end between the listing and this read; its missing file then adds 0.
        sample.contextSwitches += field(status, "voluntary_ctxt_switches").value_or(0);
        sample.contextSwitches += field(status, "nonvoluntary_ctxt_switches").value_or(0);
        std::ifstream schedstat(task.path().string() + "/schedstat");
        std::int64_t onCpu = 0;
        if (schedstat >> onCpu) sample.runNanoseconds += onCpu;
    }
    if (error) return std::nullopt;
    return sample;
}

std::map<pid_t, ThreadSample> sampleThreads(pid_t pid) {
    std::map<pid_t, ThreadSample> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(procDir(pid) + "/task", error)) {
        const std::string dir = task.path().string();
        ThreadSample sample;
        std::ifstream comm(dir + "/comm");
        std::getline(comm, sample.name);
        sample.contextSwitches = field(dir + "/status", "voluntary_ctxt_switches").value_or(0) +
                                 field(dir + "/status", "nonvoluntary_ctxt_switches").value_or(0);
        threads[static_cast<pid_t>(std::stol(task.path().filename().string()))] = sample;
    }
    // A process that is gone gives an empty map.
    return threads;
}

std::optional<MemorySample> sampleMemory(pid_t pid) {
    const std::string dir = procDir(pid);
    const auto pss = field(dir + "/smaps_rollup", "Pss");
    const auto peak = field(dir + "/status", "VmHWM");
    if (!pss || !peak) return std::nullopt;
    return MemorySample{*pss, *peak};
}

std::int64_t stealTicks() {
    // The first line of /proc/stat: "cpu user nice system idle iowait irq softirq steal ...".
    std::ifstream stat("/proc/stat");
    std::string label;
    std::int64_t values[8] = {};
    stat >> label;
    for (auto& value : values) stat >> value;
    // Steal is the eighth number after the label, so index 7.
    return values[7];
}

// At 100 ticks a second this gives 10 ms.
double millisecondsPerTick() { return 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK)); }

}  // namespace bench
