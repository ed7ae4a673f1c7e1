// Linked into a program beside its own main (the lamp program's start-up or the bare window), this watches the
// program from inside without changing it. BLINKORA_PROBE chooses what it does:
//   first-paint  print the monotonic time of the first paint event of any widget, then end the process at once
//   idle         after 3 s, count the timer and socket-notifier events delivered during 20 s (BLINKORA_PROBE_SECONDS),
//                those that wake the program's own scheduler, and those of the program's own objects (the scheduler's
//                notifier, a timer of a ui:: or toolkit:: object); print mark=start and mark=end around the span, for
//                the benchmark to sample the threads from outside, then the counts, and quit. BLINKORA_PROBE_OPEN names
//                an action (by object name) triggered half a second after start-up: the window it opens stays open.
// Unset, the program runs as it is.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "bench/process.h"

namespace {

constexpr int kIdleSettleMs = 3'000;
constexpr int kIdleWindowMs = 20'000;
constexpr int kOpenAfterMs = 500;

// A timer or notifier of the program's own objects, rather than of Qt's.
bool programsOwn(const QObject* receiver) {
    for (const QObject* object : {receiver, static_cast<const QObject*>(receiver->parent())}) {
        if (!object) continue;
        const QByteArray name = object->metaObject()->className();
        if (name.startsWith("ui::") || name.startsWith("toolkit::")) return true;
    }
    return false;
}

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            std::printf("first_paint_ns=%lld\n", bench::monotonicNanoseconds());
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }
};

class TimerEventCount : public QObject {
public:
    TimerEventCount() {
        for (QTimer* timer : {&m_start, &m_end}) timer->setSingleShot(true);
        connect(&m_start, &QTimer::timeout, this, [this] { m_counting = true; });
        connect(&m_end, &QTimer::timeout, this, [this] { report(); });
        connect(&m_start, &QTimer::timeout, this, [] {
            std::printf("mark=start\n");
            std::fflush(stdout);
        });
        const int seconds = qEnvironmentVariableIntValue("BLINKORA_PROBE_SECONDS");
        m_start.start(kIdleSettleMs);
        m_end.start(kIdleSettleMs + (seconds > 0 ? seconds * 1000 : kIdleWindowMs));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_counting || watched == &m_end) return false;
        if (event->type() == QEvent::Timer) ++m_timerEvents;
        if (event->type() == QEvent::SockAct) ++m_socketEvents;
        // The program's own timers all wake through the scheduler's notifier, a child of the scheduler.
        const bool wakeUp = event->type() == QEvent::Timer || event->type() == QEvent::SockAct;
        const bool own = watched->parent() && watched->parent()->inherits("toolkit::qt::QtScheduler");
        if (own && wakeUp) ++m_ownWakeUps;
        if (wakeUp && programsOwn(watched)) ++m_ownObjectEvents;
        return false;
    }

private:
    void report() {
        m_counting = false;
        std::printf(
            "mark=end\nidle_own_wakeups=%d\nidle_own_object_events=%d\nidle_timer_events=%d\n"
            "idle_socket_events=%d\n",
            m_ownWakeUps, m_ownObjectEvents, m_timerEvents, m_socketEvents);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QTimer m_start;
    QTimer m_end;
    bool m_counting = false;
    int m_ownWakeUps = 0;
    int m_ownObjectEvents = 0;
    int m_timerEvents = 0;
    int m_socketEvents = 0;
};

void installProbe() {
    const QByteArray mode = qgetenv("BLINKORA_PROBE");
    QObject* probe = nullptr;
    if (mode == "first-paint")
        probe = new FirstPaint;
    else if (mode == "idle")
        probe = new TimerEventCount;
    if (!probe) return;
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
    if (const QString action = qEnvironmentVariable("BLINKORA_PROBE_OPEN"); !action.isEmpty()) {
        QTimer::singleShot(kOpenAfterMs, probe, [action] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* found = window->findChild<QAction*>(action)) {
                    found->trigger();
                    return;
                }
            }
            std::fprintf(stderr, "probe: no action %s\n", qPrintable(action));
        });
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
