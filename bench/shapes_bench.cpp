// The memo with texts of every shape the bound allows: the real windows on the program's QtScheduler and worker
// thread, the transceiver polling a file of the shape every second, and a 1 ms timer whose longest gap between two
// ticks is the longest the window goes without answering. One shape per run, so each starts from a fresh process:
//
//   shapes_bench SHAPE          SHAPE: one of the names --list prints
//   shapes_bench --list         prints the names: shapes=NAME,NAME,...
//
// The run goes through the steps a learner takes, each timed on its own: loading (the poll, the kick 2 s after it,
// which lowercases the text, and the document taking it), scrolling (Page Down and Up, Ctrl+End and Ctrl+Home, the
// scroll bar dragged to the middle, the wheel), typing, sending (Start on the panel, the kicks resuming it at every
// halt), and Delete. Memory: the growth of PSS from before the load to after it, divided by the characters the memo
// holds, counted as its bound counts them (a line break is two, CR LF). Figures go to stdout as key=value lines for
// blinkora_bench, prefixed by "shape_<name>_"; a summary goes to stderr.
#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/proc_stats.h"
#include "bench/text_shapes.h"
#include "toolkit/memory.h"
#include "toolkit/qt/dialogs.h"
#include "toolkit/qt/qt_scheduler.h"
#include "toolkit/qt/thread_worker.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/wiring/program.h"

using ui::ControlPanel;
using ui::LampShape;

using bench::Shape;
using bench::shapes;

namespace {

constexpr int kLoadLimitMs = 300'000;  // a load that takes longer is reported as it stands

// The longest gap between two ticks of a 1 ms timer, from the last reset.
class Ping {
public:
    Ping() {
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_last = m_clock.nsecsElapsed();
        m_timer.start(1);
    }
    // The longest gap since the last call, in milliseconds, counting the one still open.
    double take() {
        const qint64 now = m_clock.nsecsElapsed();
        const double longest = static_cast<double>(std::max(m_longest, now - m_last)) / 1e6;
        m_longest = 0;
        return longest;
    }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

void wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs `actions` one after another from the event loop, `spacing` ms apart, then waits `after` ms.
void runSpaced(const std::vector<std::function<void()>>& actions, int spacing, int after = 200) {
    for (const auto& action : actions) {
        action();
        wait(spacing);
    }
    wait(after);
}

// The widget a wheel turned over the memo's middle reaches.
QWidget* underMemo(QPlainTextEdit& memo) {
    const QPoint middle = memo.rect().center();
    QWidget* target = memo.childAt(middle);
    return target ? target : &memo;
}

void wheel(QPlainTextEdit& memo, int notches) {
    QWidget* target = underMemo(memo);
    const QPoint at = target->mapFrom(&memo, memo.rect().center());
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// The vertical scroll bar that scrolls the memo's text as it is shown now.
QScrollBar* memoScrollBar(QPlainTextEdit& memo) {
    for (QScrollBar* bar : memo.findChildren<QScrollBar*>()) {
        if (bar->orientation() == Qt::Vertical && bar->isVisible()) return bar;
    }
    return memo.verticalScrollBar();
}

void printFigure(const std::string& shape, const char* key, double value) {
    std::printf("shape_%s_%s=%.4f\n", shape.c_str(), key, value);
    std::fflush(stdout);
}

int runShape(const Shape& shape) {
    std::string folder = (std::filesystem::temp_directory_path() / "blinkora-shapes-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return 1;
    const std::string path = folder + "/input.txt";
    {
        const std::string text = shape.text();
        std::ofstream(path, std::ios::binary) << text;
        std::fprintf(stderr, "%s: %s, %zu bytes\n", shape.name, shape.description, text.size());
    }
    toolkit::releaseFreeMemory();

    toolkit::qt::QtScheduler scheduler;
    toolkit::qt::ThreadWorker worker;
    ui::Program windows(scheduler, worker);
    ControlPanel& panel = windows.controlPanel;
    QPlainTextEdit& memo = *panel.memo();
    panel.findChild<QCheckBox*>(QStringLiteral("slowBox"))->setChecked(false);
    panel.findChild<QLineEdit*>(QStringLiteral("speedField"))->setText(QStringLiteral("1"));
    panel.findChild<QLineEdit*>(QStringLiteral("spaceField"))->setText(QStringLiteral("6"));
    windows.lampWindow.show();
    panel.show();
    windows.transceiverWindow.show();
    wait(1000);
    const bench::MemorySample before = bench::sampleMemory(0).value_or(bench::MemorySample{});
    auto* startButton = panel.findChild<QAbstractButton*>(QStringLiteral("startButton"));
    int edges = 0;
    QObject::connect(windows.lampWindow.lamp(), &LampShape::lookChanged, [&edges] { ++edges; });

    // Loading: the poll 1 s after Start, the read on the worker, the memo taking the text, the kick 2 s after the
    // read, which lowercases the memo, until the kick has come and the memo has taken the whole text.
    Ping ping;
    QElapsedTimer loadClock;
    loadClock.start();
    windows.transceiverWindow.findChild<QLineEdit*>(QStringLiteral("fileNameField"))
        ->setText(QString::fromStdString(path));
    windows.transceiverWindow.findChild<QLineEdit*>(QStringLiteral("probeField"))->setText(QStringLiteral("1"));
    windows.transceiverWindow.findChild<QAbstractButton*>(QStringLiteral("startButton"))->click();
    while ((startButton->isEnabled() || panel.memoFilling()) && loadClock.elapsed() < kLoadLimitMs) wait(20);
    wait(300);
    const double loadMs = ping.take();
    const double loadSeconds = static_cast<double>(loadClock.elapsed()) / 1000;
    const std::size_t characters = panel.memoText().size();  // as the bound counts them
    toolkit::releaseFreeMemory();
    const bench::MemorySample loaded = bench::sampleMemory(0).value_or(bench::MemorySample{});
    const double bytesPerCharacter = static_cast<double>(loaded.pssKiB - before.pssKiB) * 1024 /
                                     static_cast<double>(std::max<std::size_t>(characters, 1));

    // Scrolling: keys, the scroll bar and the wheel, 40 ms apart.
    memo.setFocus();
    ping.take();
    std::vector<std::function<void()>> scrolls;
    for (int i = 0; i < 8; ++i) scrolls.push_back([&] { QTest::keyClick(&memo, Qt::Key_PageDown); });
    scrolls.push_back([&] { QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier); });
    for (int i = 0; i < 8; ++i) scrolls.push_back([&] { QTest::keyClick(&memo, Qt::Key_PageUp); });
    for (int i = 0; i < 8; ++i) scrolls.push_back([&] { QTest::keyClick(&memo, Qt::Key_Down); });
    for (const double at : {0.5, 0.25, 0.75, 1.0, 0.0, 0.5}) {
        scrolls.push_back([&memo, at] {
            QScrollBar* bar = memoScrollBar(memo);
            bar->setSliderDown(true);
            bar->setSliderPosition(bar->minimum() + static_cast<int>(at * (bar->maximum() - bar->minimum())));
            bar->setSliderDown(false);
        });
    }
    for (int i = 0; i < 8; ++i) scrolls.push_back([&] { wheel(memo, 1); });
    for (int i = 0; i < 4; ++i) scrolls.push_back([&] { wheel(memo, -2); });
    scrolls.push_back([&] { QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier); });
    runSpaced(scrolls, 40);
    const double scrollMs = ping.take();

    // Typing: at the end and at the start, 30 ms a key.
    std::vector<std::function<void()>> keys;
    keys.push_back([&] { QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier); });
    for (const char c : std::string("hello world")) keys.push_back([&memo, c] { QTest::keyClick(&memo, c); });
    keys.push_back([&] { QTest::keyClick(&memo, Qt::Key_Return); });
    keys.push_back([&] { QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier); });
    for (const char c : std::string("abc")) keys.push_back([&memo, c] { QTest::keyClick(&memo, c); });
    keys.push_back([&] { QTest::keyClick(&memo, Qt::Key_Backspace); });
    runSpaced(keys, 30);
    const double typeMs = ping.take();

    // Sending: Start on the panel, then 4 s of sending, the transceiver's kicks resuming it at every halt.
    edges = 0;
    startButton->click();
    wait(4000);
    const double sendMs = ping.take();
    const int sentEdges = edges;

    // Delete.
    panel.findChild<QAbstractButton*>(QStringLiteral("deleteButton"))->click();
    wait(1000);
    const double deleteMs = ping.take();

    const std::string name = shape.name;
    std::printf("shape_%s_description=%s\n", shape.name, shape.description);
    printFigure(name, "characters", static_cast<double>(characters));
    printFigure(name, "load_seconds", loadSeconds);
    printFigure(name, "load_ms", loadMs);
    printFigure(name, "scroll_ms", scrollMs);
    printFigure(name, "type_ms", typeMs);
    printFigure(name, "send_ms", sendMs);
    printFigure(name, "send_edges", sentEdges);
    printFigure(name, "delete_ms", deleteMs);
    printFigure(name, "bytes_per_character", bytesPerCharacter);
    printFigure(name, "pss_kib", static_cast<double>(loaded.pssKiB));
    printFigure(name, "peak_rss_kib", static_cast<double>(loaded.peakRssKiB));
    std::fprintf(
        stderr,
        "%s: %zu characters loaded in %.1f s; longest unanswered: load %.1f, scroll %.1f, type %.1f, send %.1f "
        "(%d edges), Delete %.1f ms; %.1f bytes per character, PSS %.1f MB\n",
        shape.name, characters, loadSeconds, loadMs, scrollMs, typeMs, sendMs, sentEdges, deleteMs, bytesPerCharacter,
        static_cast<double>(loaded.pssKiB) / 1024);
    windows.transceiverWindow.findChild<QAbstractButton*>(QStringLiteral("stopButton"))->click();
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    toolkit::mapLargeBlocksApart();  // as the program does at start-up
    QApplication application(argc, argv);
    toolkit::qt::installErrorBox();
    if (argc == 2 && std::string(argv[1]) == "--list") {
        std::string names;
        for (const Shape& shape : shapes()) {
            if (!names.empty()) names += ',';
            names += shape.name;
        }
        std::printf("shapes=%s\n", names.c_str());
        return 0;
    }
    for (const Shape& shape : shapes()) {
        if (argc == 2 && shape.name == std::string(argv[1])) return runShape(shape);
    }
    std::fprintf(stderr, "usage: shapes_bench SHAPE | --list\n");
    return 2;
}
