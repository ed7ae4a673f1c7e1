// Linked into the program's own start-up beside probe.cpp. With BLINKORA_PROBE=sending the program sends the
// benchmark's text (bench_sending.h) as a learner would have it: 1.5 s after start-up, with the lamp window shown, the
// control panel is set and its Start clicked (Training > Tone while lit ticked before, with BLINKORA_PROBE_TONE=1).
// 2 s later it prints mark=start, BLINKORA_PROBE_SECONDS (10 unless set) later the lamp edges since and mark=end, for
// blinkora_bench to sample the process from outside at each mark, and half a second on it ends the program. A tone
// that cannot sound prints tone_silent=1 first.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>

#include "bench/bench_sending.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/windows/control_panel.h"
#include "ui/windows/lamp_window.h"

namespace {

constexpr int kSettleMs = 1'500;
constexpr int kWarmUpMs = 2'000;
constexpr std::size_t kTextEdges = 20'000;  // more than any measured span shows

template <typename Window>
Window* topLevel() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget)) return window;
    }
    return nullptr;
}

void startSending() {
    auto* panel = topLevel<ui::ControlPanel>();
    auto* lampWindow = topLevel<ui::LampWindow>();
    if (!panel || !lampWindow) {
        std::fprintf(stderr, "probe: the program's windows were not found\n");
        std::exit(1);
    }
    const int seconds = qEnvironmentVariableIsSet("BLINKORA_PROBE_SECONDS")
                            ? qEnvironmentVariableIntValue("BLINKORA_PROBE_SECONDS")
                            : 10;
    if (qEnvironmentVariableIntValue("BLINKORA_PROBE_TONE") == 1) {
        panel->findChild<QAction*>(QStringLiteral("toneAction"))->setChecked(true);
        // A tone that cannot sound says so at once, in the panel's status bar.
        if (!panel->statusBar()->currentMessage().isEmpty()) std::printf("tone_silent=1\n");
    }
    auto* edges = new std::size_t(0);
    QObject::connect(lampWindow->lamp(), &ui::LampShape::lookChanged, [edges] { ++*edges; });
    bench::setUpSending(*panel, bench::benchText(kTextEdges));
    panel->findChild<QPushButton*>(QStringLiteral("startButton"))->click();
    QTimer::singleShot(kWarmUpMs, Qt::PreciseTimer, qApp, [edges, seconds] {
        const std::size_t atStart = *edges;
        std::printf("mark=start\n");
        std::fflush(stdout);
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, qApp, [edges, atStart] {
            std::printf("edges=%zu\nmark=end\n", *edges - atStart);
            std::fflush(stdout);
            QTimer::singleShot(500, qApp, &QCoreApplication::quit);
        });
    });
}

void installSendingProbe() {
    if (qgetenv("BLINKORA_PROBE") != "sending") return;
    QTimer::singleShot(kSettleMs, qApp, [] { startSending(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installSendingProbe)
