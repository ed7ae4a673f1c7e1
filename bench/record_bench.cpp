// The training record at a learner's scale: the file's size once 10,000 characters are kept, and how long the
// Progress window takes to open on a year of daily 15-minute sessions.
//
//   record_bench                 prints record_10k_bytes, record_10k_checks, record_year_checks,
//                                record_year_characters, record_year_bytes and progress_open_ms (the median of 5
//                                openings, each a new window); with RECORD_BENCH_KEEP=FILE set, the year's record is
//                                copied to FILE for a closer look
//   record_bench make FOLDER     makes FOLDER/<n>y/blinkora/record.sqlite of 0, 1, 5 and 10 years of daily sessions,
//                                each with the answer Keep beside it (a data folder and a settings folder for the
//                                program), and prints record_<n>y_checks, record_<n>y_bytes and record_make_seconds
//   record_bench progress FILE   prints progress_open_ms (as above) and progress_pss_kib, the process's memory with
//                                the last window open, on the record in FILE
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/proc_stats.h"
#include "drills/custom_drill.h"
#include "record/record_store.h"
#include "trainer/copy_check.h"
#include "ui/windows/progress_window.h"

namespace {

// A session of the year: three checks of 42 five-character groups (about 250 characters each, some 15 minutes at 10
// WPM effective in all), one copied character in twenty wrong, the lesson moving on every nine days.
constexpr int kDays = 365;
constexpr int kChecksADay = 3;
constexpr int kGroupsACheck = 42;

// The first day of the year's record: 2024-10-04.
const auto kFirstDay = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20'000));

record::CheckEntry sessionCheck(int day, int check, std::mt19937& random,
                                std::chrono::system_clock::time_point firstDay = kFirstDay) {
    const int lesson = std::min(drills::lastLesson(), 1 + day / 9);
    drills::CustomDrill drill;
    drill.characters = drills::kochLessonSet(lesson);
    const toolkit::CodeText sent = drills::drillGroups(drill, kGroupsACheck, random);
    toolkit::CodeText copied = sent;
    for (std::size_t i = 7; i < copied.size(); i += 20) {
        if (copied[i] != ' ') copied[i] = copied[i] == drill.characters[0] ? drill.characters[1] : drill.characters[0];
    }
    record::CheckEntry entry = record::entryFromCheck(trainer::checkCopy(sent, copied));
    entry.startedAt = record::isoUtc(firstDay + std::chrono::hours(24 * day + 18) + std::chrono::minutes(5 * check));
    entry.lesson = lesson;
    entry.drill = "lesson";
    entry.characterWpm = 15;
    entry.effectiveWpm = 10;
    entry.rhythm = "own";
    return entry;
}

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// From asking for the window to its first showing painted: the record read, the figures worked out, the charts built
// and drawn. The median of five openings, each a new window; the last is left open.
double progressOpeningMs(record::RecordStore& store, std::unique_ptr<ui::ProgressWindow>& window) {
    std::vector<double> openings;
    for (int run = 0; run < 5; ++run) {
        window.reset();
        QElapsedTimer timer;
        timer.start();
        window = std::make_unique<ui::ProgressWindow>();
        window->setStore(&store);
        window->refresh();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) std::exit(1);
        QCoreApplication::processEvents();
        openings.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return medianOf(openings);
}

// Records of so many years of daily sessions, each in a data folder of its own with the answer Keep beside it.
int makeRecords(const std::filesystem::path& folder) {
    QElapsedTimer timer;
    timer.start();
    std::mt19937 random(2024);
    for (const int years : {0, 1, 5, 10}) {
        const std::filesystem::path data = folder / (std::to_string(years) + "y") / "blinkora";
        std::filesystem::create_directories(data);
        std::ofstream(data / "consent") << "keep\n";
        const std::string file = (data / "record.sqlite").string();
        record::RecordStore store(file);
        // The years end yesterday, as a learner's record does.
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        const auto firstDay = today - std::chrono::days(years * kDays);
        for (int year = 0; year < years; ++year) {
            std::vector<record::CheckEntry> checks;
            for (int day = year * kDays; day < (year + 1) * kDays; ++day) {
                for (int check = 0; check < kChecksADay; ++check)
                    checks.push_back(sessionCheck(day, check, random, firstDay));
            }
            store.addAll(checks);
        }
        std::printf("record_%dy_checks=%d\n", years, years * kDays * kChecksADay);
        std::error_code error;
        const auto bytes = std::filesystem::file_size(file, error);
        std::printf("record_%dy_bytes=%lld\n", years, error ? 0LL : static_cast<long long>(bytes));
    }
    std::printf("record_make_seconds=%.1f\n", static_cast<double>(timer.elapsed()) / 1000);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "make") == 0) return makeRecords(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "progress") == 0) {
        record::RecordStore store(argv[2]);
        std::unique_ptr<ui::ProgressWindow> window;
        std::printf("progress_open_ms=%.1f\n", progressOpeningMs(store, window));
        std::printf("progress_pss_kib=%lld\n",
                    static_cast<long long>(bench::sampleMemory(::getpid()).value_or(bench::MemorySample{}).pssKiB));
        return 0;
    }
    QTemporaryDir folder;
    std::mt19937 random(2024);

    // Checks are added until 10,000 characters are kept.
    {
        record::RecordStore store(folder.filePath(QStringLiteral("10k.sqlite")).toStdString());
        std::size_t characters = 0;
        int checks = 0;
        for (int day = 0; characters < 10'000; ++day) {
            const record::CheckEntry entry = sessionCheck(day / kChecksADay, day % kChecksADay, random);
            store.add(entry);
            characters += entry.charactersSent;
            ++checks;
        }
        std::printf("record_10k_checks=%d\n", checks);
        std::printf("record_10k_bytes=%lld\n",
                    static_cast<long long>(QFileInfo(QString::fromStdString(store.path())).size()));
    }

    const std::string yearPath = folder.filePath(QStringLiteral("year.sqlite")).toStdString();
    record::RecordStore store(yearPath);
    std::size_t characters = 0;
    for (int day = 0; day < kDays; ++day) {
        for (int check = 0; check < kChecksADay; ++check) {
            const record::CheckEntry entry = sessionCheck(day, check, random);
            store.add(entry);
            characters += entry.charactersSent;
        }
    }
    std::printf("record_year_checks=%d\n", kDays * kChecksADay);
    std::printf("record_year_characters=%zu\n", characters);
    std::printf("record_year_bytes=%lld\n", static_cast<long long>(QFileInfo(QString::fromStdString(yearPath)).size()));

    std::unique_ptr<ui::ProgressWindow> window;
    std::printf("progress_open_ms=%.1f\n", progressOpeningMs(store, window));
    if (const char* keep = std::getenv("RECORD_BENCH_KEEP"))
        QFile::copy(QString::fromStdString(yearPath), QString::fromLocal8Bit(keep));
    return 0;
}
