// The cost of the memo's size: one character step of the real control panel and engine on the virtual clock at memo
// sizes of 1 kB, 1 MB and 8 MB (1024, 1024^2 and 8 x 1024^2 codes), the transceiver's kick at 8 MB, and Start with a
// 10 MB memo, with and without capitals.
//
//   memo_bench
//
// A character step is the event in which the engine takes a character: the time of the virtual scheduler's
// advanceToNext() around it, with the memo read through the control panel as the program reads it. The memo is
// lines of "Char A-Z" drill groups; sending halts at every line break, and the kick that resumes it is timed apart.
// Figures go to stdout as key=value lines for blinkora_bench (microseconds for steps, milliseconds for the rest);
// a summary of each measurement goes to stderr.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/edge_stats.h"
#include "drills/drills.h"
#include "engine/sending_interfaces.h"
#include "toolkit/memory.h"
#include "toolkit/qt/dialogs.h"
#include "ui/wiring/program.h"

using ui::ControlPanel;
using ui::LampShape;
using ui::LampWindow;
using ui::TransceiverWindow;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;
constexpr int kSteps = 300;
constexpr int kStartRuns = 3;
constexpr toolkit::Millis kNoLimit = 1'000'000'000;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// `size` codes of "Char A-Z" drill groups (fixed seed), ten groups to a line, each line ended by CR LF; capitals
// when `upper`.
toolkit::CodeText memoOfSize(std::size_t size, bool upper) {
    std::mt19937 random(1);
    const toolkit::CodeText drill = drills::drillText(drills::Drill::CharAZ, random);
    toolkit::CodeText line = drill.substr(0, 59);  // ten groups without the last space
    if (upper) {
        for (toolkit::Code& c : line) c = c == ' ' ? c : c - 'a' + 'A';
    }
    line += U"\r\n";
    toolkit::CodeText text;
    text.reserve(size + line.size());
    while (text.size() < size) text += line;
    text.resize(size);
    return text;
}

// Counts the characters the engine takes.
struct StepCounter : engine::SendingListener {
    void characterTaken(std::int32_t, toolkit::Code) override { ++taken; }
    int taken = 0;
};

// The windows at the fastest timing: Speed 1 without Slow and Space 6 (u = 10 ms, K = 60 ms).
struct FastWindows {
    explicit FastWindows(const toolkit::CodeText& text) : windows(scheduler) {
        ControlPanel& panel = windows.controlPanel;
        panel.findChild<QCheckBox*>(QStringLiteral("slowBox"))->setChecked(false);
        panel.findChild<QLineEdit*>(QStringLiteral("speedField"))->setText(QStringLiteral("1"));
        panel.findChild<QLineEdit*>(QStringLiteral("spaceField"))->setText(QStringLiteral("6"));
        panel.setMemoText(text);
        windows.session.engine().addListener(counter);
    }
    ControlPanel& panel() { return windows.controlPanel; }

    toolkit::VirtualScheduler scheduler;
    ui::Program windows;
    StepCounter counter;
};

struct StepFigures {
    double medianUs = 0;
    double p99Us = 0;
    double kickMedianMs = 0;
};

// Starts sending and times `kSteps` character steps, kicking the engine whenever a line break halted it.
StepFigures measureSteps(std::size_t size) {
    FastWindows windows(memoOfSize(size, false));
    windows.windows.session.start();
    windows.scheduler.advanceToNext(kNoLimit);  // the first step also brings the memo's codes up to date
    std::vector<double> steps;
    std::vector<double> kicks;
    while (steps.size() < kSteps) {
        if (windows.windows.session.engine().isIdle()) {
            const auto start = Clock::now();
            windows.windows.session.playback().kick();
            kicks.push_back(microsecondsSince(start) / 1000);
            continue;
        }
        const int before = windows.counter.taken;
        const auto start = Clock::now();
        windows.scheduler.advanceToNext(kNoLimit);
        const double elapsed = microsecondsSince(start);
        if (windows.counter.taken != before) steps.push_back(elapsed);
    }
    StepFigures figures;
    figures.medianUs = bench::percentile(steps, 50);
    figures.p99Us = bench::percentile(steps, 99);
    figures.kickMedianMs = kicks.empty() ? 0 : bench::percentile(kicks, 50);
    std::fprintf(stderr,
                 "memo of %zu codes: %zu steps, median %.1f us, p99 %.1f us, max %.1f us; %zu kicks, median %.3f ms\n",
                 size, steps.size(), figures.medianUs, figures.p99Us, *std::max_element(steps.begin(), steps.end()),
                 kicks.size(), figures.kickMedianMs);
    return figures;
}

struct StartFigures {
    double setMs = 0;
    double startMs = 0;
    double firstStepMs = 0;
};

// Times putting `size` codes into the memo (the codes at once; the document takes the text from the event loop, which
// does not run here), Start, and the first character step after Start. The median of three runs, each on windows of
// its own.
StartFigures measureStart(std::size_t size, bool capitals) {
    std::vector<double> sets;
    std::vector<double> starts;
    std::vector<double> steps;
    for (int run = 0; run < kStartRuns; ++run) {
        FastWindows windows({});
        const toolkit::CodeText text = memoOfSize(size, capitals);
        auto start = Clock::now();
        windows.panel().setMemoText(text);
        sets.push_back(microsecondsSince(start) / 1000);
        start = Clock::now();
        windows.windows.session.start();
        starts.push_back(microsecondsSince(start) / 1000);
        start = Clock::now();
        windows.scheduler.advanceToNext(kNoLimit);
        steps.push_back(microsecondsSince(start) / 1000);
        std::fprintf(stderr, "%zu codes%s: put into the memo %.1f ms, Start %.1f ms, then the first step %.1f ms\n",
                     size, capitals ? " with capitals" : "", sets.back(), starts.back(), steps.back());
    }
    return {bench::percentile(sets, 50), bench::percentile(starts, 50), bench::percentile(steps, 50)};
}

void printFigure(const char* key, double value) { std::printf("%s=%.4f\n", key, value); }

}  // namespace

int main(int argc, char* argv[]) {
    toolkit::mapLargeBlocksApart();  // as the program does at start-up
    QApplication application(argc, argv);
    toolkit::qt::installErrorBox();
    for (const auto& [name, size] : {std::pair{"1k", kKiB}, std::pair{"1m", kMiB}, std::pair{"8m", 8 * kMiB}}) {
        const StepFigures figures = measureSteps(size);
        printFigure((std::string("memo_step_us_") + name).c_str(), figures.medianUs);
        printFigure((std::string("memo_step_p99_us_") + name).c_str(), figures.p99Us);
        if (std::string(name) == "8m") printFigure("memo_kick_ms_8m", figures.kickMedianMs);
        std::fflush(stdout);
    }
    for (const bool capitals : {false, true}) {
        const StartFigures figures = measureStart(10 * kMiB, capitals);
        const std::string kind = capitals ? "capitals" : "lowercase";
        printFigure(("memo_set_ms_10m_" + kind).c_str(), figures.setMs);
        printFigure(("memo_start_ms_10m_" + kind).c_str(), figures.startMs);
        printFigure(("memo_first_step_ms_10m_" + kind).c_str(), figures.firstStepMs);
    }
    return 0;
}
