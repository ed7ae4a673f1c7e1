// Starting the programs under test as separate processes and reading what they print.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// A started program; its stdout is readable through `output` when it was captured.
struct Child {
    pid_t pid = -1;
    int output = -1;
};

// Starts `argv[0]` with this process's environment plus `environment` ("NAME=value" each), stdout captured or not.
Child spawnProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {},
                   bool captureOutput = true);

// Reads the child's stdout to its end and waits for it; the key=value lines it printed.
std::map<std::string, std::string> collect(Child child);

// The next line the child printed (without its line break), or nothing at the end of its output.
std::optional<std::string> readLine(const Child& child);

// Ends a child that does not end by itself.
void terminate(Child child);

// CLOCK_MONOTONIC in nanoseconds.
long long monotonicNanoseconds();

void sleepMilliseconds(int ms);

}  // namespace bench
