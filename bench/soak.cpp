// A real-time soak of receiving: the program's own windows on the real event loop at the fastest timing (Speed 1
// without Slow, Space 6: u = 10 ms, K = 60 ms), click on, the transceiver polling a file every second while another
// process appends random words to it at random moments.
//
//   blinkora_soak MINUTES FOLDER [SHAPE]  runs the soak and prints its figures
//   blinkora_soak --writer FILE SECONDS   the writer: appends to FILE for SECONDS, then ends
//
// With SHAPE (one of shapes_bench's, bench/text_shapes.h), the file starts with about 3,000 characters of words and
// then the shape's text, cut to leave the writer room under the memo's bound: the memo holds a text of that shape
// all through, the lamp flashes the words before it, and the writer's words go in behind 8,000,000 characters. The
// lamp cannot reach them in the run, so the letters flashed must be the first of the file's letters, in order.
//
// Figures: each lamp edge painted against the time it was due (the scheduler's drift-free due time), the lit and dark
// times between two edges painted less than half as long apart as they were due (a late paint shortens the time
// before it: a dash may read as a dot, two dots as one), the letters written against those flashed, the event loop's
// answer time (a queued call every 100 ms, from posting to running), and the process's CPU and memory over the first
// and the last minute.
#include <sys/wait.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/edge_stats.h"
#include "bench/proc_stats.h"
#include "bench/process.h"
#include "bench/text_shapes.h"
#include "toolkit/qt/qt_scheduler.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/program.h"

using ui::ControlPanel;
using ui::LampShape;
using ui::LampWindow;
using ui::TransceiverWindow;

namespace {

using Clock = std::chrono::steady_clock;

// Appends words of 1 to 7 letters, each followed by a space or now and then a line break, in bursts of one or two
// words every 0.5 to 3 s: about 3.5 letters a second, below the 4 or so that the fastest timing sends.
int runWriter(const std::string& path, int seconds) {
    std::mt19937 random(20261215);
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        std::string burst;
        for (int word = std::uniform_int_distribution(1, 2)(random); word > 0; --word) {
            for (int letter = std::uniform_int_distribution(1, 7)(random); letter > 0; --letter) {
                burst += static_cast<char>('a' + std::uniform_int_distribution(0, 25)(random));
            }
            burst += std::uniform_int_distribution(0, 9)(random) == 0 ? '\n' : ' ';
        }
        std::ofstream(path, std::ios::binary | std::ios::app) << burst;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(500, 3000)(random)));
    }
    std::ofstream(path, std::ios::binary | std::ios::app) << '\n';
    return 0;
}

std::string lettersOf(const std::u32string& text) {
    std::string letters;
    for (char32_t c : text) {
        if (c >= 'a' && c <= 'z') letters += static_cast<char>(c);
    }
    return letters;
}

// The file's letters as the memo holds them, lowercased at the kick.
std::string fileLetters(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string letters;
    for (char c; file.get(c);) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c >= 'a' && c <= 'z') letters += c;
    }
    return letters;
}

template <typename T>
T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no %s in %s\n", name, qPrintable(window.objectName()));
        std::exit(1);
    }
    return found;
}

void printFigures(const char* name, std::vector<double> values) {
    if (values.empty()) {
        std::printf("%-34s none\n", name);
        return;
    }
    std::printf("%-34s median %.2f ms, p99 %.2f ms, max %.2f ms (%zu)\n", name, bench::percentile(values, 50),
                bench::percentile(values, 99), *std::max_element(values.begin(), values.end()), values.size());
}

struct Usage {
    double cpuPercent = 0;
    bench::MemorySample memory;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::string(argv[1]) == "--writer") return runWriter(argv[2], std::stoi(argv[3]));
    const bench::Shape* shape = argc == 4 ? bench::shapeNamed(argv[3]) : nullptr;
    if (argc != 3 && !shape) {
        std::fprintf(stderr, "usage: blinkora_soak MINUTES FOLDER [SHAPE]\n");
        return 2;
    }
    const int minutes = std::max(1, std::stoi(argv[1]));
    const std::string path = std::string(argv[2]) + "/input.bk";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (shape) {
            // Room for the writer's words: about 3.5 letters a second, each with its space or line break.
            const std::size_t room = static_cast<std::size_t>(minutes) * 60 * 10 + 10'000;
            const std::string head = bench::wordsOf(3'000, 20261216) + "\n";
            file << head << bench::fitMemo(shape->text(), 8'000'000 - room - bench::memoCharacters(head));
        } else {
            file << "soak\n";
        }
    }

    QApplication application(argc, argv);
    toolkit::qt::QtScheduler scheduler;
    ui::Program windows(scheduler);
    windows.lampWindow.show();
    ControlPanel& panel = windows.controlPanel;
    TransceiverWindow& transceiver = windows.transceiverWindow;
    child<QCheckBox>(panel, "slowBox")->setChecked(false);
    child<QLineEdit>(panel, "speedField")->setText(QStringLiteral("1"));
    child<QLineEdit>(panel, "spaceField")->setText(QStringLiteral("6"));
    child<QCheckBox>(panel, "clickSoundBox")->setChecked(true);
    child<QLineEdit>(transceiver, "fileNameField")->setText(QString::fromStdString(path));
    child<QLineEdit>(transceiver, "probeField")->setText(QStringLiteral("1"));

    auto sinceOrigin = [&scheduler] {
        return std::chrono::duration<double, std::milli>(Clock::now() - scheduler.origin()).count();
    };
    // Each change of the lamp is made by a timer handler, where the scheduler's "now" is the time it was due.
    std::vector<bench::ShownEdge> edges;
    std::vector<bench::ShownEdge> changes;  // the same edges, "shown" when the look changed: the timer's own lateness
    std::size_t unpainted = 0;              // the last edges, not painted yet
    std::vector<double> edgeErrors;
    QObject::connect(windows.lampWindow.lamp(), &LampShape::lookChanged, [&](bool lit) {
        edges.push_back({lit, static_cast<double>(scheduler.now()), 0});
        changes.push_back({lit, static_cast<double>(scheduler.now()), sinceOrigin()});
        ++unpainted;
    });
    QObject::connect(windows.lampWindow.lamp(), &LampShape::painted, [&] {
        const double at = sinceOrigin();
        for (auto edge = edges.end() - static_cast<std::ptrdiff_t>(unpainted); edge != edges.end(); ++edge) {
            edge->shown = at;
            edgeErrors.push_back(at - edge->due);
        }
        unpainted = 0;
    });

    // The event loop's answer time: a queued call posted every 100 ms, measured when it runs.
    std::vector<double> answers;
    QTimer ping;
    QObject::connect(&ping, &QTimer::timeout, [&] {
        QElapsedTimer posted;
        posted.start();
        QMetaObject::invokeMethod(
            qApp, [&answers, posted] { answers.push_back(static_cast<double>(posted.nsecsElapsed()) / 1e6); },
            Qt::QueuedConnection);
    });
    ping.start(100);

    auto usage = [](const bench::ProcessSample& from, const bench::ProcessSample& to, double seconds) {
        Usage u;
        u.cpuPercent =
            static_cast<double>(to.cpuTicks - from.cpuTicks) * bench::millisecondsPerTick() / (seconds * 1000) * 100;
        u.memory = bench::sampleMemory(0).value_or(bench::MemorySample{});
        return u;
    };
    bench::ProcessSample firstMinute{};
    bench::ProcessSample lastMinute{};
    Usage atStart;
    Usage atEnd;
    QTimer::singleShot(1000, [&] { firstMinute = bench::sampleProcess(0).value_or(bench::ProcessSample{}); });
    QTimer::singleShot(
        61'000, [&] { atStart = usage(firstMinute, bench::sampleProcess(0).value_or(bench::ProcessSample{}), 60); });
    const int runMs = minutes * 60'000;
    QTimer::singleShot(runMs - 60'000, [&] { lastMinute = bench::sampleProcess(0).value_or(bench::ProcessSample{}); });
    QTimer::singleShot(
        runMs, [&] { atEnd = usage(lastMinute, bench::sampleProcess(0).value_or(bench::ProcessSample{}), 60); });

    QMetaObject::invokeMethod(child<QPushButton>(transceiver, "startButton"), "click", Qt::QueuedConnection);
    const bench::Child writer = bench::spawnProgram(
        {QCoreApplication::applicationFilePath().toStdString(), "--writer", path, std::to_string(runMs / 1000 - 5)}, {},
        false);

    // After the run, wait until the writer has ended and everything it wrote was flashed (or two minutes passed).
    QElapsedTimer drain;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!drain.isValid()) {
            if (waitpid(writer.pid, nullptr, WNOHANG) == 0) return;
            drain.start();
        }
        // Behind a shape the lamp never reaches the writer's words: the run ends with the writer.
        const bool done = shape || lettersOf(windows.session.engine().sentText()) == fileLetters(path);
        if (done || drain.elapsed() > 120'000) QCoreApplication::quit();
    });
    QTimer::singleShot(runMs, [&] { check.start(500); });
    QApplication::exec();

    const std::string written = fileLetters(path);
    const std::string flashed = lettersOf(windows.session.engine().sentText());
    std::printf("soak of %d min at u = 10 ms, K = 60 ms, click on, probe 1 s%s%s\n", minutes,
                shape ? ", the memo holding " : "", shape ? shape->description : "");
    printFigures("lamp edge painted after due", edgeErrors);
    if (unpainted > 0) edges.resize(edges.size() - unpainted);
    const bench::ShortenedTimes shortened = bench::shortenedTimes(edges);
    changes.resize(edges.size());
    const bench::ShortenedTimes atChange = bench::shortenedTimes(changes);
    std::printf("%-34s %zu of %zu (%zu lit, %zu dark); at the look's change already: %zu\n",
                "lit or dark shown under half", shortened.lit + shortened.dark, shortened.times, shortened.lit,
                shortened.dark, atChange.lit + atChange.dark);
    const bool lettersRight = shape ? !flashed.empty() && written.starts_with(flashed) : flashed == written;
    std::printf("%-34s %zu written, %zu flashed, %s\n", "letters", written.size(), flashed.size(),
                !lettersRight ? "DIFFERENT"
                : shape       ? "the first of those written, in order"
                              : "the same, in order");
    printFigures("event loop answer time", answers);
    std::printf("%-34s first minute %.2f %%, last minute %.2f %%\n", "CPU of one core", atStart.cpuPercent,
                atEnd.cpuPercent);
    std::printf("%-34s after 1 min %lld KiB, at the end %lld KiB (peak RSS %lld KiB)\n", "memory (PSS)",
                static_cast<long long>(atStart.memory.pssKiB), static_cast<long long>(atEnd.memory.pssKiB),
                static_cast<long long>(atEnd.memory.peakRssKiB));
    const auto memoCharacters = static_cast<double>(panel.memoLength());
    std::printf("%-34s %.0f, %.1f bytes of PSS each at the end\n", "characters in the memo", memoCharacters,
                memoCharacters > 0 ? static_cast<double>(atEnd.memory.pssKiB) * 1024 / memoCharacters : 0.0);
    // No painted edge means the lamp window was never shown (no window manager yet, say): the figures are not a soak.
    return lettersRight && !edgeErrors.empty() ? 0 : 1;
}
