// Adds checks to the record at argv[1] until it is killed, and prints the number of each check once it is committed.
// With a second argument, a wall-clock time in milliseconds since the epoch, it waits for that moment, adds one check
// and ends: 0 when it was kept, 1 with the error on stderr otherwise.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "record/record_store.h"
#include "toolkit/errors.h"

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3) return 2;
    record::RecordStore store(argv[1]);
    if (argc == 3) {
        bool failed = false;
        toolkit::setErrorHandler([&failed](const std::string& text) {
            std::fprintf(stderr, "%s\n", text.c_str());
            failed = true;
        });
        std::this_thread::sleep_until(
            std::chrono::system_clock::time_point(std::chrono::milliseconds(std::stoll(argv[2]))));
        try {
            record::CheckEntry entry = record::entryFromCheck(trainer::checkCopy(U"paris", U"parks"));
            entry.startedAt = "2024-05-01T12:00:00Z";
            store.add(entry);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        return failed ? 1 : 0;
    }
    for (long n = 1;; ++n) {
        record::CheckEntry entry = record::entryFromCheck(trainer::checkCopy(U"paris paris", U"parks paris"));
        entry.startedAt = "2024-05-01T12:00:00Z";
        entry.lesson = static_cast<int>(n);
        store.add(entry);
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
}
