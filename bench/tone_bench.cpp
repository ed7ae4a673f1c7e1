// The tone against the lamp: sends a text on the real windows with Training > Tone while lit ticked, the tone playing
// into the benchmark's PulseAudio null sink, and records the sink's monitor with parec while the lamp's edges are
// timed as the timing driver times them (when the lamp has painted each new look). Then, the text ended and the lamp
// dark, the process's wake-ups with the tone still ticked.
//
//   tone_bench    prints key=value lines for blinkora_bench: the tone's onsets after the lamp's lit edges and its ends
//                 after the dark edges (median, spread), and the wake-ups a second while dark
//
// The recording's clock: sample k of the monitor is heard at t0 + k / rate, t0 the earliest the monitor's deliveries
// allow (each chunk arrives no sooner than its last sample is played). A tone's onset is its first sample above a
// tenth of its amplitude, less the 1.48 ms its 5 ms raised cosine takes to reach that; its end the last such sample,
// less the 3.52 ms the falling ramp takes to come down to it.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>

#include "bench/edge_stats.h"
#include "bench/proc_stats.h"
#include "bench/process.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/qt_scheduler.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/windows/control_panel.h"
#include "ui/wiring/program.h"

namespace {

constexpr int kRate = 48'000;
constexpr int kSendingMs = 20'000;
constexpr int kDarkSettleMs = 2'000;  // the stream closes after a dark second
constexpr int kIdleMs = 5'000;
constexpr double kThreshold = 0.1 * 0.5 * 32767;  // a tenth of the tone's amplitude
constexpr std::size_t kSilentSamples = 3 * kRate / 1000;

void printFigure(const char* key, double value) { std::printf("%s=%.4f\n", key, value); }

// The monitor of the null sink, read on a thread of its own.
class Recorder {
public:
    Recorder() {
        m_child = bench::spawnProgram({"/usr/bin/parec", "--device=bench.monitor", "--format=s16le", "--rate=48000",
                                       "--channels=1", "--latency-msec=2", "--raw"});
        m_thread = std::thread([this] { run(); });
    }
    ~Recorder() { stop(); }
    void stop() {
        if (!m_thread.joinable()) return;
        bench::terminate(m_child);
        m_thread.join();
    }
    // The clock time of sample 0, in ms on CLOCK_MONOTONIC.
    double originMs() const { return m_origin / 1e6; }
    const std::vector<std::int16_t>& samples() const { return m_samples; }

private:
    void run() {
        std::vector<char> buffer(4096);
        std::string odd;
        for (;;) {
            const ssize_t count = read(m_child.output, buffer.data(), buffer.size());
            if (count <= 0) break;
            const long long at = bench::monotonicNanoseconds();
            odd.append(buffer.data(), static_cast<std::size_t>(count));
            const std::size_t whole = odd.size() / 2;
            for (std::size_t i = 0; i < whole; ++i) {
                std::int16_t sample;
                std::memcpy(&sample, odd.data() + 2 * i, 2);
                m_samples.push_back(sample);
            }
            odd.erase(0, whole * 2);
            const double origin = static_cast<double>(at) - static_cast<double>(m_samples.size()) * 1e9 / kRate;
            m_origin = std::min(m_origin, origin);
        }
    }

    bench::Child m_child;
    std::thread m_thread;
    std::vector<std::int16_t> m_samples;
    double m_origin = 1e300;
};

struct Span {
    double on;
    double off;
};

// The tone's spans in the recording, on the clock.
std::vector<Span> toneSpans(const Recorder& recorder) {
    const auto& samples = recorder.samples();
    const double rampUp = 5.0 * std::acos(0.6) / std::numbers::pi;     // 1.48 ms to a tenth
    const double rampDown = 5.0 * std::acos(-0.6) / std::numbers::pi;  // 3.52 ms down to a tenth
    const auto at = [&](std::size_t k) { return recorder.originMs() + static_cast<double>(k) * 1000.0 / kRate; };
    std::vector<Span> spans;
    std::size_t quiet = kSilentSamples;
    std::size_t last = 0;
    bool sounding = false;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        if (std::abs(samples[k]) > kThreshold) {
            if (!sounding && quiet >= kSilentSamples) {
                spans.push_back({at(k) - rampUp, -1});
                sounding = true;
            }
            quiet = 0;
            last = k;
        } else if (++quiet == kSilentSamples && sounding) {
            spans.back().off = at(last) - rampDown;
            sounding = false;
        }
    }
    if (sounding) spans.pop_back();
    return spans;
}

// Runs the event loop for `ms`: not QTest::qWait, which sleeps 10 ms at a time between its turns of the loop and so
// makes the scheduler's events late.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The bench sink's latency now, from `pactl list sinks` ("Latency: 7321 usec, configured 7500 usec").
std::optional<double> sinkLatencyMs() {
    FILE* pipe = popen("pactl list sinks 2>/dev/null", "r");
    if (!pipe) return std::nullopt;
    std::optional<double> latency;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        if (const char* at = std::strstr(line, "Latency: "); at && !latency) latency = std::atof(at + 9) / 1000.0;
    }
    pclose(pipe);
    return latency;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    toolkit::qt::installErrorBox();
    const double schedulerOriginMs = static_cast<double>(bench::monotonicNanoseconds()) / 1e6;
    toolkit::qt::QtScheduler scheduler;
    ui::Program windows(scheduler);
    auto* tone = windows.controlPanel.findChild<QAction*>(QStringLiteral("toneAction"));
    tone->setChecked(true);
    // A learner's text at about 20 WPM: Slow off, Speed 6, Space 3 (u = 60 ms, every edge known 60 ms or more ahead).
    QTest::mouseClick(windows.controlPanel.findChild<QCheckBox*>(QStringLiteral("slowBox")), Qt::LeftButton);
    windows.controlPanel.findChild<QLineEdit*>(QStringLiteral("speedField"))->setText(QStringLiteral("6"));
    windows.controlPanel.findChild<QLineEdit*>(QStringLiteral("spaceField"))->setText(QStringLiteral("3"));
    QString text;
    for (int i = 0; i < 60; ++i) text += QStringLiteral("paris ");
    windows.controlPanel.memo()->setPlainText(text);
    windows.lampWindow.show();
    if (!QTest::qWaitForWindowExposed(&windows.lampWindow)) std::fprintf(stderr, "the lamp window was never exposed\n");
    QTest::qWait(500);

    struct Edge {
        bool lit;
        double at;
    };
    std::vector<Edge> changes;
    std::vector<Edge> painted;
    const auto nowMs = [] { return static_cast<double>(bench::monotonicNanoseconds()) / 1e6; };
    // Each edge's due time on the scheduler's clock, which counts from its construction.
    std::vector<double> due;
    QObject::connect(windows.lampWindow.lamp(), &ui::LampShape::lookChanged, [&](bool lit) {
        changes.push_back({lit, nowMs()});
        due.push_back(schedulerOriginMs + static_cast<double>(scheduler.now()));
    });
    QObject::connect(windows.lampWindow.lamp(), &ui::LampShape::painted, [&] {
        const double at = nowMs();
        while (painted.size() < changes.size()) painted.push_back({changes[painted.size()].lit, at});
    });

    Recorder recorder;
    QTest::qWait(300);
    QTest::mouseClick(windows.controlPanel.findChild<QPushButton*>(QStringLiteral("startButton")), Qt::LeftButton);
    // The sink's own latency, as the server reports it while the tone plays: the monitor has each sample that long
    // before the sink plays it.
    std::vector<double> sinkLatencies;
    for (int i = 0; i < 4; ++i) {
        runFor(kSendingMs / 4);
        if (const auto latency = sinkLatencyMs()) sinkLatencies.push_back(*latency);
    }
    QTest::mouseClick(windows.controlPanel.findChild<QPushButton*>(QStringLiteral("stopButton")), Qt::LeftButton);
    runFor(kDarkSettleMs);
    recorder.stop();

    // Dark, nothing due, the tone ticked: the process's wake-ups, all threads.
    const auto first = bench::sampleProcess(0);
    const auto threadsFirst = bench::sampleThreads(0);
    runFor(kIdleMs);
    const auto last = bench::sampleProcess(0);
    for (const auto& [tid, sample] : bench::sampleThreads(0)) {
        const auto before = threadsFirst.find(tid);
        const auto switches =
            sample.contextSwitches - (before == threadsFirst.end() ? 0 : before->second.contextSwitches);
        if (switches > 0)
            std::fprintf(stderr, "  dark: thread %s woke %lld times\n", sample.name.c_str(),
                         static_cast<long long>(switches));
    }
    if (first && last) {
        printFigure("tone_idle_wakeups_per_second",
                    static_cast<double>(last->contextSwitches - first->contextSwitches) * 1000.0 / kIdleMs);
    }

    const std::vector<Span> spans = toneSpans(recorder);
    std::vector<double> onsets;
    std::vector<double> ends;
    std::vector<double> onsetsDue;
    std::vector<double> endsDue;
    std::size_t flashes = 0;
    // The tone's lag behind the lamp may exceed a gap between flashes: it is found first, as the lag from -20 to
    // 300 ms that puts the most onsets within 10 ms of a lit edge, and each flash is paired with the onset nearest
    // its lit edge plus that lag.
    const auto nearest = [&](double at) {
        return std::min_element(spans.begin(), spans.end(), [&](const Span& a, const Span& b) {
            return std::abs(a.on - at) < std::abs(b.on - at);
        });
    };
    double lag = 0;
    std::size_t best = 0;
    for (double candidate = -20; candidate <= 300; candidate += 0.5) {
        std::size_t matched = 0;
        for (std::size_t i = 0; i + 1 < painted.size(); ++i) {
            if (!painted[i].lit) continue;
            const auto near = nearest(painted[i].at + candidate);
            if (near != spans.end() && std::abs(near->on - painted[i].at - candidate) < 10) ++matched;
        }
        if (matched > best) {
            best = matched;
            lag = candidate;
        }
    }
    for (std::size_t i = 0; i + 1 < painted.size(); ++i) {
        if (!painted[i].lit || painted[i + 1].lit) continue;
        ++flashes;
        const double on = painted[i].at;
        const double off = painted[i + 1].at;
        const auto near = nearest(on + lag);
        if (near == spans.end() || std::abs(near->on - on - lag) > 20) continue;
        onsets.push_back(near->on - on);
        onsetsDue.push_back(near->on - due[i]);
        if (near->off > 0) {
            ends.push_back(near->off - off);
            endsDue.push_back(near->off - due[i + 1]);
        }
    }
    if (!sinkLatencies.empty()) printFigure("tone_sink_latency_ms", bench::percentile(sinkLatencies, 50));
    printFigure("tone_flashes", static_cast<double>(flashes));
    std::vector<double> lampLate;
    for (std::size_t i = 0; i < painted.size(); ++i) lampLate.push_back(painted[i].at - due[i]);
    if (!lampLate.empty()) {
        printFigure("tone_lamp_late_median", bench::percentile(lampLate, 50));
        printFigure("tone_lamp_late_p95", bench::percentile(lampLate, 95));
    }
    printFigure("tone_heard", static_cast<double>(onsets.size()));
    printFigure("tone_spans", static_cast<double>(spans.size()));
    if (onsets.empty() || ends.empty()) {
        std::fprintf(stderr,
                     "tone_bench: no tone heard with the lamp's flashes (%zu flashes, %zu spans, %zu samples)\n",
                     flashes, spans.size(), recorder.samples().size());
        return 1;
    }
    for (const auto& [name, values] : {std::pair{"onset", &onsets}, std::pair{"end", &ends},
                                       std::pair{"onset_due", &onsetsDue}, std::pair{"end_due", &endsDue}}) {
        const std::string key = std::string("tone_") + name;
        printFigure((key + "_median").c_str(), bench::percentile(*values, 50));
        printFigure((key + "_p5").c_str(), bench::percentile(*values, 5));
        printFigure((key + "_p95").c_str(), bench::percentile(*values, 95));
        printFigure((key + "_min").c_str(), *std::min_element(values->begin(), values->end()));
        printFigure((key + "_max").c_str(), *std::max_element(values->begin(), values->end()));
    }
    return 0;
}
