/*
 * Starts a child program with its stdout on a pipe or on /dev/null, and turns the key=value lines
 * it prints into a map. A caller may take single lines first with readLine, then finishes the
 * child with either collect or terminate. Both close the pipe and reap the process, and the
 * caller's own Child still holds the old numbers afterwards, so only one of them may be called,
 * once.
 */
#include "bench/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace bench {

Child spawnProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                   bool captureOutput) {
    std::vector<std::string> envStrings;
    for (char** entry = environ; *entry; ++entry) envStrings.emplace_back(*entry);
    envStrings.insert(envStrings.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    // Pointers are taken only once envStrings is complete, since a growing vector moves its
    // strings. The null entry marks the end of the array.
    for (auto& entry : envStrings) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (auto& arg : args) argp.push_back(arg.data());
    argp.push_back(nullptr);

    int fds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOutput) {
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        // The duplicate has to come before the closes, which drop the child's spare pipe ends.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    Child child;
    // posix_spawn does not search PATH, so argv[0] must be a usable path. It returns the error
    // number itself, 0 on success.
    const int error = posix_spawn(&child.pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (captureOutput) {
        // While the parent held this write end, collect would never see the end of the output.
        close(fds[1]);
        child.output = fds[0];
    }
    if (error != 0) throw std::runtime_error("cannot start " + argv[0]);
    return child;
}

std::map<std::string, std::string> collect(Child child) {
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    while (child.output >= 0 && (count = read(child.output, buffer, sizeof buffer)) > 0) text.append(buffer, count);
    if (child.output >= 0) close(child.output);
    int status = 0;
    // Waiting comes after reading to the end: a child blocked on a full pipe would never exit.
    waitpid(child.pid, &status, 0);
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto equals = line.find('=');
        // The split is at the first '=', so "a=b=c" stores "b=c" under "a". A repeated key keeps
        // its last value, and lines without '=' are dropped.
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

// A byte at a time, so what follows the line stays in the pipe for collect().
std::optional<std::string> readLine(const Child& child) {
    std::string line;
    char c = 0;
    ssize_t count = 0;
    while (child.output >= 0 && (count = read(child.output, &c, 1)) == 1 && c != '\n') line.push_back(c);
    // A blank line leaves count at 1 and is returned as an empty string; a last line without a
    // break is still returned.
    if (count != 1 && line.empty()) return std::nullopt;
    return line;
}

void terminate(Child child) {
    kill(child.pid, SIGTERM);
    if (child.output >= 0) close(child.output);
    int status = 0;
    // Blocks until the child has really ended.
    waitpid(child.pid, &status, 0);
}

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 2 s and 5 ns give 2,000,000,005.
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

void sleepMilliseconds(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace bench
