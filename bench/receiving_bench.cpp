// Receiving a big input file: what a poll of an unchanged and of a grown 8 MB file costs, the longest the event loop
// goes without answering while the real windows load an 8 MB file (polled on the program's worker thread, then
// kicked, which lowercases the memo), and the memory per character the memo holds.
//
//   receiving_bench
//
// Figures go to stdout as key=value lines for blinkora_bench.
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/edge_stats.h"
#include "bench/proc_stats.h"
#include "toolkit/memory.h"
#include "toolkit/qt/qt_scheduler.h"
#include "toolkit/qt/thread_worker.h"
#include "transceiver/input_file.h"
#include "ui/wiring/program.h"

using ui::ControlPanel;
using ui::LampShape;
using ui::LampWindow;
using ui::TransceiverWindow;

namespace {

// 7,978,500 codes in the memo (a line break is two), leaving room below the bound for the appends.
constexpr std::size_t kFileBytes = 7'880'000;
constexpr std::size_t kAppendBytes = 1000;
constexpr int kPolls = 20;

// Lines of 79 random lowercase letters and spaces, each ended by a line feed; with `capitals`, every word begins
// with a capital.
std::string fileText(std::size_t size, unsigned seed, bool capitals = false) {
    std::mt19937 random(seed);
    std::string text(size, '\n');
    for (std::size_t i = 0; i < size; ++i) {
        const char first = capitals && i % 6 == 0 ? 'A' : 'a';
        if (i % 80 != 79) text[i] = i % 6 == 5 ? ' ' : static_cast<char>(first + random() % 26);
    }
    return text;
}

double microsecondsOf(const std::function<void()>& action) {
    const auto before = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before).count();
}

void measurePolls(const std::string& path) {
    std::ofstream(path, std::ios::binary) << fileText(kFileBytes, 1);
    transceiver::InputFileReader reader;
    const double whole = microsecondsOf([&] { reader.read(path); });
    std::vector<double> unchanged;
    std::vector<double> appended;
    for (int i = 0; i < kPolls; ++i) {
        unchanged.push_back(microsecondsOf([&] { reader.read(path); }));
        std::ofstream(path, std::ios::binary | std::ios::app) << fileText(kAppendBytes, 2 + i);
        appended.push_back(microsecondsOf([&] { reader.read(path); }));
    }
    std::printf("poll_whole_8mb_ms=%.4f\n", whole / 1000);
    std::printf("poll_unchanged_8mb_us=%.4f\n", bench::percentile(unchanged, 50));
    std::printf("poll_append_1kb_us=%.4f\n", bench::percentile(appended, 50));
}

// The longest the event loop goes without answering while the windows load the file at `path`, then poll and kick.
// `name` prefixes the figures.
void measureWindows(const std::string& path, const std::string& name, bool capitals) {
    std::ofstream(path, std::ios::binary) << fileText(kFileBytes, 1, capitals);
    toolkit::qt::QtScheduler scheduler;
    toolkit::qt::ThreadWorker worker;
    ui::Program windows(scheduler, worker);
    windows.lampWindow.show();
    windows.controlPanel.show();
    windows.transceiverWindow.show();
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    const bench::MemorySample before = bench::sampleMemory(0).value_or(bench::MemorySample{});

    windows.transceiverWindow.findChild<QLineEdit*>(QStringLiteral("fileNameField"))
        ->setText(QString::fromStdString(path));
    windows.transceiverWindow.findChild<QLineEdit*>(QStringLiteral("probeField"))->setText(QStringLiteral("1"));
    windows.transceiverWindow.findChild<QPushButton*>(QStringLiteral("startButton"))->click();

    // A 1 ms timer: the longest gap between its ticks is the longest the loop went without answering.
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(1);
    QEventLoop run;
    QTimer::singleShot(8000, &run, &QEventLoop::quit);  // the poll at 1 s, the kick 2 s later, and more polls
    run.exec();
    // The characters the memo holds, a line break one, as in the file: in its codes, which the view shows when the
    // document does not hold them.
    const toolkit::CodeText& codes = windows.controlPanel.memoText();
    const auto held = static_cast<qint64>(codes.size()) - std::count(codes.begin(), codes.end(), toolkit::kLineFeed);
    const bench::MemorySample after = bench::sampleMemory(0).value_or(bench::MemorySample{});
    std::printf("%s_memo_characters=%lld\n", name.c_str(), static_cast<long long>(held));
    std::printf("%s_longest_unanswered_ms=%.4f\n", name.c_str(), static_cast<double>(longest) / 1e6);
    if (capitals) return;
    std::printf("memo_bytes_per_character=%.4f\n", static_cast<double>(after.pssKiB - before.pssKiB) * 1024 /
                                                       static_cast<double>(std::max<qint64>(held, 1)));
    std::printf("%s_peak_rss_kib=%lld\n", name.c_str(), static_cast<long long>(after.peakRssKiB));
}

}  // namespace

int main(int argc, char* argv[]) {
    toolkit::mapLargeBlocksApart();  // as the program does at start-up
    QApplication application(argc, argv);
    std::string folder = (std::filesystem::temp_directory_path() / "blinkora-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return 1;
    const std::string path = folder + "/input.bk";
    measurePolls(path);
    measureWindows(path, "load_8mb", false);
    measureWindows(path, "load_8mb_capitals", true);
    std::filesystem::remove_all(folder);
    return 0;
}
