// What the kernel tells about a running process: its wakeups (context switches of all its threads), its CPU time and
// its memory, read from /proc.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace bench {

struct ProcessSample {
    std::int64_t contextSwitches = 0;  // voluntary + involuntary, summed over every thread
    std::int64_t cpuTicks = 0;         // utime + stime of the process, in clock ticks
    std::int64_t runNanoseconds = 0;   // time on a CPU, summed over every thread (schedstat)
};

struct MemorySample {
    std::int64_t pssKiB = 0;      // proportional set size (smaps_rollup)
    std::int64_t peakRssKiB = 0;  // VmHWM
};

struct ThreadSample {
    std::string name;                  // the thread's name (comm)
    std::int64_t contextSwitches = 0;  // voluntary + involuntary
};

// A sample of `pid` (0 for this process); nothing when the process is gone.
std::optional<ProcessSample> sampleProcess(pid_t pid);
std::optional<MemorySample> sampleMemory(pid_t pid);
// Each thread of `pid`, by its id (the main thread's is the process's).
std::map<pid_t, ThreadSample> sampleThreads(pid_t pid);

// Time the hypervisor ran something else while this machine's CPUs wanted to run (steal, all CPUs), in clock ticks.
std::int64_t stealTicks();

// Milliseconds per clock tick of cpuTicks and stealTicks.
double millisecondsPerTick();

}  // namespace bench
