// Adds checks to the record at argv[1] until it is killed, and prints the number of each check once it is committed.
#include <cstdio>
#include <string>

#include "record/record_store.h"

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    record::RecordStore store(argv[1]);
    for (long n = 1;; ++n) {
        record::CheckEntry entry = record::entryFromCheck(trainer::checkCopy(U"paris paris", U"parks paris"));
        entry.startedAt = "2024-05-01T12:00:00Z";
        entry.lesson = static_cast<int>(n);
        store.add(entry);
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
}
