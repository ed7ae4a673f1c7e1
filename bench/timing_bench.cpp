// Drives the real lamp window and control panel on a real event loop and measures when the lamp shows each edge.
//
//   timing_bench timing [EDGES]  edge timing on the program's scheduler and on a naive timer chain, recovery from a
//   stall,
//                                and the process's memory around the timing run
//   timing_bench sending         wakeups and CPU time of this process over 20 s of sending
//   timing_bench progress RECORD the program's windows at their default speed with RECORD kept (the answer Keep
//                                beside it), Progress opened six times during sending: the lamp's edge errors and the
//                                longest the window's thread went without answering
//
// Figures go to stdout as key=value lines for blinkora_bench.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>

#include "bench/bench_sending.h"
#include "bench/edge_stats.h"
#include "bench/naive_scheduler.h"
#include "bench/proc_stats.h"
#include "toolkit/memory.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/qt_scheduler.h"
#include "toolkit/qt/thread_worker.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/program.h"

using ui::ControlPanel;
using ui::LampShape;
using ui::LampWindow;
using ui::TransceiverWindow;

namespace {

using bench::Edge;

constexpr std::size_t kTargetEdges = 3700;
constexpr double kStallMs = 200;
constexpr double kRecoverySettleMs = 1000;
constexpr int kRecoveryRunMs = 30'000;
constexpr int kSendingWarmUpMs = 2'000;
constexpr int kSendingWindowMs = 20'000;

void printFigure(const char* key, double value) { std::printf("%s=%.4f\n", key, value); }

// The program's windows on `scheduler`, set to Speed 1 without Slow and Space 6 (u = 10 ms, K = 60 ms), with `text`
// in the memo: what a user sets up before pressing Start.
struct BenchWindows {
    BenchWindows(toolkit::Scheduler& scheduler, const toolkit::CodeText& text) : windows(scheduler) {
        bench::setUpSending(windows.controlPanel, text);
    }
    void click(const char* button) {
        QTest::mouseClick(windows.controlPanel.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    void clickStart() { click("startButton"); }
    bool halted() const { return windows.session.engine().isIdle(); }
    LampWindow& lampWindow() { return windows.lampWindow; }
    LampShape* lamp() { return windows.lampWindow.lamp(); }

    ui::Program windows;
};

// The ideal edges: the same windows and engine on the virtual clock, each edge at the virtual time it happens.
std::vector<Edge> idealEdges(const toolkit::CodeText& text) {
    toolkit::VirtualScheduler scheduler;
    BenchWindows windows(scheduler, text);
    std::vector<Edge> edges;
    QObject::connect(windows.lamp(), &LampShape::lookChanged, [&](bool lit) {
        edges.push_back({lit, static_cast<double>(scheduler.now())});
    });
    windows.clickStart();
    while (!windows.halted()) scheduler.advanceToNext(1'000'000);
    return edges;
}

// Shows the lamp window and lets its first paints settle.
void showAndSettle(LampWindow& lampWindow) {
    lampWindow.show();
    if (!QTest::qWaitForWindowExposed(&lampWindow)) std::fprintf(stderr, "the lamp window was never exposed\n");
    QTest::qWait(500);
}

struct RealRun {
    std::vector<Edge> edges;    // when the lamp finished painting each new look, ms after the Start click
    std::vector<Edge> changes;  // when the engine changed the look (the lamp's lookChanged)
    double stallStart = 0;
    double stallEnd = 0;
    bench::MemorySample memoryBefore;
    bench::MemorySample memoryAfter;
};

// Sends `text` on a real event loop with `scheduler` until `edgeCount` edges are painted or `limitMs` has passed,
// optionally stalling the event loop for 200 ms at `stallAtMs`.
RealRun realRun(toolkit::Scheduler& scheduler, const toolkit::CodeText& text, std::size_t edgeCount, int limitMs,
                std::optional<int> stallAtMs = std::nullopt) {
    BenchWindows windows(scheduler, text);
    showAndSettle(windows.lampWindow());
    RealRun run;
    run.memoryBefore = bench::sampleMemory(0).value_or(bench::MemorySample{});

    QElapsedTimer clock;
    QEventLoop loop;
    auto since = [&clock] { return static_cast<double>(clock.nsecsElapsed()) / 1e6; };
    QObject::connect(windows.lamp(), &LampShape::lookChanged, [&](bool lit) { run.changes.push_back({lit, since()}); });
    QObject::connect(windows.lamp(), &LampShape::painted, [&] {
        const double at = since();
        while (run.edges.size() < run.changes.size()) run.edges.push_back({run.changes[run.edges.size()].lit, at});
        if (run.edges.size() >= edgeCount) loop.quit();
    });
    if (stallAtMs) {
        QTimer::singleShot(*stallAtMs, Qt::PreciseTimer, [&] {
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    run.stallStart = since();
                    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(kStallMs)));
                    run.stallEnd = since();
                },
                Qt::QueuedConnection);
        });
    }
    QTimer::singleShot(limitMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    clock.start();
    windows.clickStart();
    // The engine counts from the moment Start sets the character interval, at the end of its handler.
    std::fprintf(stderr, "the Start click returned %.2f ms after it began\n", since());
    loop.exec();

    windows.click("stopButton");
    QTest::qWait(300);
    run.memoryAfter = bench::sampleMemory(0).value_or(bench::MemorySample{});
    return run;
}

std::vector<double> offsetsOrDie(const std::vector<Edge>& ideal, const std::vector<Edge>& measured, const char* name) {
    const std::vector<Edge> prefix(
        ideal.begin(), ideal.begin() + static_cast<std::ptrdiff_t>(std::min(ideal.size(), measured.size())));
    auto offsets = bench::edgeOffsets(prefix, measured);
    if (!offsets || offsets->empty()) {
        std::fprintf(stderr, "%s: the measured edges do not follow the ideal ones (%zu measured, %zu ideal)\n", name,
                     measured.size(), ideal.size());
        std::exit(1);
    }
    return *offsets;
}

void printEdgeFigures(const char* prefix, const bench::EdgeFigures& figures) {
    const std::string p(prefix);
    printFigure((p + "_median").c_str(), figures.median);
    printFigure((p + "_p99").c_str(), figures.p99);
    printFigure((p + "_max").c_str(), figures.max);
    printFigure((p + "_drift").c_str(), figures.drift);
}

// Where the error of the painted edges comes from: the scheduler's lateness in changing the look, and the paint
// that follows the change.
void printErrorSources(const char* prefix, const std::vector<Edge>& ideal, const RealRun& run) {
    const std::vector<double> dispatch = offsetsOrDie(ideal, run.changes, prefix);
    std::vector<double> paint;
    for (std::size_t i = 0; i < run.edges.size(); ++i) paint.push_back(run.edges[i].at - run.changes[i].at);
    // The five worst edges go to stderr, to tell a late event from a slow paint.
    std::vector<std::size_t> order(run.edges.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto worst = order.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, order.size()));
    std::partial_sort(order.begin(), worst, order.end(), [&](std::size_t a, std::size_t b) {
        return std::abs(run.edges[a].at - ideal[a].at) > std::abs(run.edges[b].at - ideal[b].at);
    });
    for (auto it = order.begin(); it != worst; ++it) {
        std::fprintf(stderr, "%s worst: edge %zu at %.0f ms: late %.2f ms, paint %.2f ms\n", prefix, *it, ideal[*it].at,
                     dispatch[*it], paint[*it]);
    }
    const std::string p(prefix);
    printFigure((p + "_dispatch_median").c_str(), bench::percentile(dispatch, 50));
    printFigure((p + "_dispatch_p99").c_str(), bench::percentile(dispatch, 99));
    printFigure((p + "_paint_median").c_str(), bench::percentile(paint, 50));
    printFigure((p + "_paint_p99").c_str(), bench::percentile(paint, 99));
}

int timingMode(std::size_t targetEdges) {
    const toolkit::CodeText text = bench::benchText(targetEdges);
    const std::vector<Edge> ideal = idealEdges(text);
    const int limit = static_cast<int>(ideal.back().at * 1.5) + 10'000;
    std::printf("qt_version=%s\nplatform=%s\ntext_characters=%zu\nedges=%zu\nideal_seconds=%.1f\n", qVersion(),
                qPrintable(QGuiApplication::platformName()), text.size(), ideal.size(), ideal.back().at / 1000);

    toolkit::qt::QtScheduler ours;
    const std::int64_t stealBefore = bench::stealTicks();
    const RealRun oursRun = realRun(ours, text, ideal.size(), limit);
    printFigure("ours_steal_ms", static_cast<double>(bench::stealTicks() - stealBefore) * bench::millisecondsPerTick());
    printEdgeFigures("ours", bench::edgeFigures(offsetsOrDie(ideal, oursRun.edges, "ours")));
    printErrorSources("ours", ideal, oursRun);
    printFigure("memory_start_pss_kib", static_cast<double>(oursRun.memoryBefore.pssKiB));
    printFigure("memory_start_hwm_kib", static_cast<double>(oursRun.memoryBefore.peakRssKiB));
    printFigure("memory_end_pss_kib", static_cast<double>(oursRun.memoryAfter.pssKiB));
    printFigure("memory_end_hwm_kib", static_cast<double>(oursRun.memoryAfter.peakRssKiB));
    std::fflush(stdout);

    bench::NaiveScheduler naive;
    const RealRun naiveRun = realRun(naive, text, ideal.size(), limit);
    printEdgeFigures("naive", bench::edgeFigures(offsetsOrDie(ideal, naiveRun.edges, "naive")));
    printErrorSources("naive", ideal, naiveRun);
    std::fflush(stdout);

    toolkit::qt::QtScheduler recovering;
    const RealRun stalled = realRun(recovering, text, ideal.size(), kRecoveryRunMs, kRecoveryRunMs / 2);
    const std::vector<double> offsets = offsetsOrDie(ideal, stalled.edges, "recovery");
    const auto recovery =
        bench::recoveryFigures(ideal, offsets, stalled.stallStart, stalled.stallEnd, kRecoverySettleMs);
    printFigure("recovery_stall_ms", stalled.stallEnd - stalled.stallStart);
    if (recovery.edgesAfter == 0 || stalled.stallEnd == 0) {
        std::fprintf(stderr, "recovery: the text ended before the stall had passed\n");
        return 1;
    }
    printFigure("recovery_p99_after", recovery.p99After);
    printFigure("recovery_max_after", recovery.maxErrorAfter);
    printFigure("recovery_lasting_offset", recovery.lastingOffset);
    printFigure("recovery_edges_after", static_cast<double>(recovery.edgesAfter));
    return 0;
}

// Sends for a warm-up, then samples this process around 20 s of sending.
int sendingMode() {
    toolkit::qt::QtScheduler scheduler;
    BenchWindows windows(scheduler, bench::benchText(kTargetEdges * 4));
    showAndSettle(windows.lampWindow());
    std::size_t edges = 0;
    QObject::connect(windows.lamp(), &LampShape::lookChanged, [&edges] { ++edges; });

    QEventLoop loop;
    std::size_t edgesAtStart = 0;
    bench::ProcessSample first;
    QTimer::singleShot(kSendingWarmUpMs, Qt::PreciseTimer, [&] {
        first = bench::sampleProcess(0).value_or(bench::ProcessSample{});
        edgesAtStart = edges;
    });
    QTimer::singleShot(kSendingWarmUpMs + kSendingWindowMs, Qt::PreciseTimer, [&] {
        const bench::ProcessSample last = bench::sampleProcess(0).value_or(bench::ProcessSample{});
        printFigure("sending_seconds", kSendingWindowMs / 1000.0);
        printFigure("sending_edges", static_cast<double>(edges - edgesAtStart));
        printFigure("sending_switches", static_cast<double>(last.contextSwitches - first.contextSwitches));
        printFigure("sending_cpu_ms",
                    static_cast<double>(last.cpuTicks - first.cpuTicks) * bench::millisecondsPerTick());
        printFigure("sending_run_ms", static_cast<double>(last.runNanoseconds - first.runNanoseconds) / 1e6);
        loop.quit();
    });
    windows.clickStart();
    loop.exec();
    return 0;
}

constexpr std::size_t kProgressEdges = 100;
constexpr int kProgressOpenings = 6;

// The ideal edges of `text` on windows at their default speed, as the lamp shows them on the virtual clock.
std::vector<Edge> idealDefaultEdges(const toolkit::CodeText& text) {
    toolkit::VirtualScheduler scheduler;
    ui::Program windows(scheduler);
    windows.controlPanel.memo()->setPlainText(QString::fromStdU32String(toolkit::unicodeFromCodes(text)));
    std::vector<Edge> edges;
    QObject::connect(windows.lampWindow.lamp(), &LampShape::lookChanged, [&](bool lit) {
        edges.push_back({lit, static_cast<double>(scheduler.now())});
    });
    QTest::mouseClick(windows.controlPanel.findChild<QPushButton*>(QStringLiteral("startButton")), Qt::LeftButton);
    while (!windows.session.engine().isIdle()) scheduler.advanceToNext(1'000'000);
    return edges;
}

// Sends at the default speed with `recordFile` kept, read and written on the record's own worker as the program does,
// and opens Progress by its action six times while the lamp flashes, closing it again half-way to the next opening.
int progressMode(const QString& recordFile) {
    const toolkit::CodeText text = bench::benchText(kProgressEdges);
    const std::vector<Edge> ideal = idealDefaultEdges(text);
    toolkit::qt::QtScheduler scheduler;
    toolkit::qt::ThreadWorker fileReader;
    toolkit::qt::ThreadWorker recordWorker;
    ui::Program windows(scheduler, fileReader, QString(), recordFile, recordWorker);
    windows.controlPanel.memo()->setPlainText(QString::fromStdU32String(toolkit::unicodeFromCodes(text)));
    showAndSettle(windows.lampWindow);
    // Start-up's read of the record's summary done before sending starts.
    QTest::qWait(1'000);

    QElapsedTimer clock;
    QEventLoop loop;
    const auto since = [&clock] { return static_cast<double>(clock.nsecsElapsed()) / 1e6; };
    RealRun run;
    LampShape* lamp = windows.lampWindow.lamp();
    QObject::connect(lamp, &LampShape::lookChanged, [&](bool lit) { run.changes.push_back({lit, since()}); });
    QObject::connect(lamp, &LampShape::painted, [&] {
        const double at = since();
        while (run.edges.size() < run.changes.size()) run.edges.push_back({run.changes[run.edges.size()].lit, at});
        if (run.edges.size() >= ideal.size()) loop.quit();
    });
    // The longest gap between two ticks of a 1 ms timer: the longest the window's thread was busy.
    double lastTick = 0;
    double longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double at = since();
        longestGap = std::max(longestGap, at - lastTick);
        lastTick = at;
    });
    QAction* progress = windows.controlPanel.findChild<QAction*>(QStringLiteral("progressAction"));
    if (!progress) {
        std::fprintf(stderr, "no Progress action\n");
        return 1;
    }
    const double between = ideal.back().at / (kProgressOpenings + 1);
    int opened = 0;
    for (int i = 1; i <= kProgressOpenings; ++i) {
        QTimer::singleShot(static_cast<int>(between * i), Qt::PreciseTimer, [&] {
            progress->trigger();
            ++opened;
        });
        QTimer::singleShot(static_cast<int>(between * (i + 0.5)), Qt::PreciseTimer,
                           [&] { windows.progressWindow.close(); });
    }
    QTimer::singleShot(static_cast<int>(ideal.back().at * 1.5) + 10'000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    clock.start();
    ticker.start(1);
    QTest::mouseClick(windows.controlPanel.findChild<QPushButton*>(QStringLiteral("startButton")), Qt::LeftButton);
    loop.exec();
    ticker.stop();
    const bench::EdgeFigures figures = bench::edgeFigures(offsetsOrDie(ideal, run.edges, "progress"));
    printErrorSources("progress", ideal, run);
    printFigure("progress_sending_edges", static_cast<double>(run.edges.size()));
    printFigure("progress_sending_openings", opened);
    printFigure("progress_sending_max", figures.max);
    printFigure("progress_sending_p99", figures.p99);
    printFigure("progress_sending_longest_gap_ms", longestGap);
    printFigure("progress_sending_seconds", ideal.back().at / 1000);
    windows.progressWindow.close();
    QTest::qWait(200);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    toolkit::mapLargeBlocksApart();  // as the program does at start-up
    QApplication application(argc, argv);
    toolkit::qt::installErrorBox();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("timing")) return timingMode(argc > 2 ? std::stoul(argv[2]) : kTargetEdges);
    if (mode == QLatin1String("sending")) return sendingMode();
    if (mode == QLatin1String("progress") && argc > 2) return progressMode(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: timing_bench timing|sending|progress RECORD\n");
    return 2;
}
