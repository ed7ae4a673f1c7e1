// Linked into a program beside its own main (the lamp program's start-up or the bare window), this watches the
// program from inside without changing it. BLINKORA_PROBE chooses what it does:
//   first-paint  print the monotonic time of the first paint event of any widget, then end the process at once
//   idle         after 3 s, count the timer and socket-notifier events delivered during 20 s, and those that wake the
//                program's own scheduler, print the counts and quit
// Unset, the program runs as it is.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "bench/process.h"

namespace {

constexpr int kIdleSettleMs = 3'000;
constexpr int kIdleWindowMs = 20'000;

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
        m_start.start(kIdleSettleMs);
        m_end.start(kIdleSettleMs + kIdleWindowMs);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_counting || watched == &m_end) return false;
        if (event->type() == QEvent::Timer) ++m_timerEvents;
        if (event->type() == QEvent::SockAct) ++m_socketEvents;
        // The program's own timers all wake through the scheduler's notifier, a child of the scheduler.
        const bool own = watched->parent() && watched->parent()->inherits("toolkit::qt::QtScheduler");
        if (own && (event->type() == QEvent::Timer || event->type() == QEvent::SockAct)) ++m_ownWakeUps;
        return false;
    }

private:
    void report() {
        m_counting = false;
        std::printf("idle_own_wakeups=%d\nidle_timer_events=%d\nidle_socket_events=%d\n", m_ownWakeUps, m_timerEvents,
                    m_socketEvents);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QTimer m_start;
    QTimer m_end;
    bool m_counting = false;
    int m_ownWakeUps = 0;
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
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
