// The cost of the sight conditions' scene on the real event loop: the program's lamp window sending PARIS at its
// 15 WPM for a while, once with every condition off and once with every moving condition on (heavy swell with
// other lights, seed 7), against a bare Qt window that paints the same shapes (the sky, the sea below the wave line,
// the other lights, the lamp) from the same looks at the same moments, whole each time.
//
//   sight_bench [SECONDS]   prints sight_seconds, sight_frames (looks shown), sight_edges (the lamp's edges),
//                           sight_off_cpu_ms and sight_on_cpu_ms (the program's process CPU time with the scene off
//                           and on), sight_bare_cpu_ms (the bare window's), sight_bare_frames, and
//                           sight_lamp_edges_seen (the lamp's edges a watcher of its pixels saw, with heavy swell)
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/sight_scene.h"
#include "toolkit/qt/colors.h"
#include "toolkit/qt/qt_scheduler.h"
#include "ui/widgets/lamp_shape.h"
#include "ui/widgets/sight_view.h"
#include "ui/wiring/program.h"

namespace {

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

// Runs the event loop for `ms` milliseconds of the wall clock.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Shown {
    qint64 at;  // ms from the start
    engine::SightLook look;
};

struct Run {
    double cpuMs = 0;
    long edges = 0;
    std::vector<Shown> looks;
};

Run sendIn(const engine::SightConditions& conditions, int seconds) {
    toolkit::qt::QtScheduler scheduler;
    ui::Program windows(scheduler);
    windows.lampWindow.resize(800, 620);
    windows.lampWindow.show();
    windows.sightPlayer.setConditions(conditions);
    windows.session.setWpmSetting(engine::WpmSetting{15, 15});
    QString text;
    for (int i = 0; i < 200; ++i) text += QStringLiteral("PARIS ");
    windows.controlPanel.setMemoText(toolkit::codesFromUnicode(text.toStdU32String()));
    runFor(1000);  // settled: shown, painted, the first frames out of the way
    Run run;
    QElapsedTimer elapsed;
    QObject::connect(windows.lampWindow.lamp(), &ui::LampShape::lookChanged, [&run] { ++run.edges; });
    QObject::connect(&windows.sightPlayer, &ui::SightPlayer::lookChanged, [&] {
        run.looks.push_back({elapsed.elapsed(), windows.sightPlayer.look()});
    });
    const double cpu = processCpuMs();
    elapsed.start();
    windows.session.start();
    runFor(seconds * 1000);
    run.cpuMs = processCpuMs() - cpu;
    windows.session.stop();
    return run;
}

// The same shapes as the scene, painted whole from each look: the least a Qt window drawing them can cost.
class BareScene : public QWidget {
public:
    void showLook(const engine::SightLook& look) {
        m_look = look;
        update();
    }
    long frames() const { return m_frames; }

protected:
    void paintEvent(QPaintEvent*) override {
        ++m_frames;
        QPainter painter(this);
        const QRectF square(34, 26, 40, 40);
        painter.fillRect(rect(), toolkit::qt::toQColor(m_look.sky));
        const double wave = square.center().y() + m_look.waveLine * square.height();
        if (m_look.seaShown)
            painter.fillRect(QRectF(0, wave, width(), height() - wave), toolkit::qt::toQColor(m_look.sea));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (const engine::OtherLightLook& light : m_look.lights) {
            if (!light.lit) continue;
            painter.setBrush(toolkit::qt::toQColor(light.color));
            const QPointF centre = square.center() + QPointF(light.x * 40, light.y * 40);
            painter.drawEllipse(centre, light.diameter / 2, light.diameter / 2);
        }
        if (m_look.seaShown) painter.setClipRect(QRectF(0, 0, width(), wave));
        painter.setBrush(m_look.lit ? QBrush(toolkit::qt::toQColor(m_look.lamp)) : QBrush(Qt::black, Qt::HorPattern));
        const double d = 40 * m_look.scale;
        painter.drawEllipse(square.center() - QPointF(0, m_look.rise * 40), d / 2, d / 2);
    }

private:
    engine::SightLook m_look;
    long m_frames = 0;
};

Run replayBare(const std::vector<Shown>& looks, int seconds) {
    BareScene window;
    window.resize(800, 600);
    window.show();
    runFor(1000);
    Run run;
    QElapsedTimer elapsed;
    std::size_t next = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    std::function<void()> arm = [&] {
        while (next < looks.size() && looks[next].at <= elapsed.elapsed()) window.showLook(looks[next++].look);
        if (next < looks.size()) timer.start(int(std::max<qint64>(0, looks[next].at - elapsed.elapsed())));
    };
    QObject::connect(&timer, &QTimer::timeout, arm);
    const double cpu = processCpuMs();
    elapsed.start();
    arm();
    runFor(seconds * 1000);
    run.cpuMs = processCpuMs() - cpu;
    run.edges = window.frames();
    return run;
}

}  // namespace

// Each preset's scene on the screen, the window at 1600 x 1000 and in full screen, the lamp lit: the whole screen
// saved as DIR/<preset>-window.png and DIR/<preset>-full.png.
int screenshots(const QString& folder) {
    for (engine::SightPreset preset : engine::kSightPresets) {
        toolkit::qt::QtScheduler scheduler;
        ui::Program windows(scheduler);
        windows.lampWindow.show();
        runFor(300);
        windows.lampWindow.move(0, 0);
        windows.lampWindow.resize(1600, 1000);
        windows.controlPanel.findChild<QAbstractButton*>(QStringLiteral("medium2Option"))->click();
        windows.sightPlayer.setConditions(engine::sightPreset(preset, 7));
        windows.session.setWpmSetting(engine::WpmSetting{5, 5});
        windows.controlPanel.setMemoText(toolkit::codesFromUnicode(U"TTTTTTTTTTTTTTTTTTTT"));
        const QString name =
            QString::fromLatin1(engine::sightPresetKey(preset)).replace(QLatin1Char(' '), QLatin1Char('-'));
        for (const bool full : {false, true}) {
            windows.lampWindow.setFullScreen(full);
            runFor(1500);
            windows.session.start();
            while (!windows.lampWindow.lamp()->isLit()) runFor(10);
            runFor(300);
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                folder + QLatin1Char('/') + name +
                (full ? QStringLiteral("-full.png") : QStringLiteral("-window.png")));
            windows.session.stop();
        }
    }
    return 0;
}

// The lamp watched from outside, as the X server shows it: heavy swell, seed 7, PARIS three times at 15 WPM. Every
// 4 ms the lamp's square is read back from the screen; each change seen between lit (some pixel far brighter than the
// sky) and dark is put down to the timeline's last edge before it. Prints watch_flashes (the timeline's),
// watch_seen (the flashes seen), watch_edges (each seen edge at its timeline time from the first lit edge, "+" lit,
// "-" dark), watch_unmatched
// (changes seen with no such edge before them, or not of its kind) and watch_lag_ms (the most a change was seen after
// its edge).
int watch() {
    toolkit::qt::QtScheduler scheduler;
    ui::Program windows(scheduler);
    windows.lampWindow.show();
    windows.lampWindow.move(0, 0);
    windows.controlPanel.findChild<QAbstractButton*>(QStringLiteral("small2Option"))->click();
    windows.session.flashSafety().setChoice(false);  // no notice over the lamp: the timeline as sent
    windows.sightPlayer.setConditions(engine::sightPreset(engine::SightPreset::HeavySwell, 7));
    windows.session.setWpmSetting(engine::WpmSetting{15, 15});
    windows.controlPanel.setMemoText(toolkit::codesFromUnicode(U"PARIS PARIS PARIS"));
    runFor(1500);
    std::vector<std::pair<toolkit::Millis, bool>> timeline;
    toolkit::Millis start = 0;
    QObject::connect(windows.lampWindow.lamp(), &ui::LampShape::lookChanged, [&](bool lit) {
        timeline.push_back({scheduler.now() - start, lit});
    });
    std::string edges;
    int seen = 0;
    int unmatched = 0;
    toolkit::Millis lag = 0;
    bool was = false;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QRect square(windows.lampWindow.lamp()->mapToGlobal(QPoint(0, 0)), windows.lampWindow.lamp()->size());
        const QImage image = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, square.x(), square.y(), square.width(), square.height())
                                 .toImage();
        const double sky = toolkit::relativeLuminance(windows.sightPlayer.look().sky);
        bool lit = false;
        for (int y = 0; y < image.height() && !lit; ++y)
            for (int x = 0; x < image.width() && !lit; ++x) {
                const QColor c = image.pixelColor(x, y);
                lit = toolkit::relativeLuminance(
                          {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())}) > sky + 0.2;
            }
        if (lit == was) return;
        was = lit;
        seen += lit ? 1 : 0;
        if (timeline.empty() || timeline.back().second != lit) {
            ++unmatched;
            return;
        }
        lag = std::max(lag, scheduler.now() - start - timeline.back().first);
        if (!edges.empty()) edges += ',';
        edges += lit ? '+' : '-';
        edges += std::to_string(timeline.back().first - timeline.front().first);  // from the first lit edge
    });
    start = scheduler.now();
    windows.session.start();
    poll.start(4);
    QElapsedTimer limit;
    limit.start();
    while ((!windows.session.engine().isIdle() || was) && limit.elapsed() < 60'000) runFor(50);
    std::printf("watch_flashes=%zu\nwatch_seen=%d\nwatch_unmatched=%d\nwatch_lag_ms=%lld\nwatch_edges=%s\n",
                timeline.size() / 2, seen, unmatched, static_cast<long long>(lag), edges.c_str());
    return 0;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--watch") return watch();
    if (argc > 2 && QByteArray(argv[1]) == "--screenshots") return screenshots(QString::fromLocal8Bit(argv[2]));
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    engine::SightConditions moving = engine::sightPreset(engine::SightPreset::HeavySwell, 7);
    moving.setStrength(engine::SightCondition::OtherLights, 0.7);
    const Run off = sendIn({}, seconds);
    const Run on = sendIn(moving, seconds);
    const Run bare = replayBare(on.looks, seconds);
    std::printf("sight_seconds=%d\n", seconds);
    std::printf("sight_frames=%zu\n", on.looks.size());
    std::printf("sight_edges=%ld\n", on.edges);
    std::printf("sight_off_edges=%ld\n", off.edges);
    std::printf("sight_off_cpu_ms=%.1f\n", off.cpuMs);
    std::printf("sight_on_cpu_ms=%.1f\n", on.cpuMs);
    std::printf("sight_bare_cpu_ms=%.1f\n", bare.cpuMs);
    std::printf("sight_bare_frames=%ld\n", bare.edges);
    return 0;
}
