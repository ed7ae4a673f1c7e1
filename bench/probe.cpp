// Linked into a program beside its own main (the lamp program's start-up or the bare window), this watches the
// program from inside without changing it. BLINKORA_PROBE chooses what it does:
//   first-paint  print the monotonic time of the first paint event of any widget, then end the process at once
//   idle         after 3 s, count the timer events delivered during 20 s by the class of their receiver, print the
//                counts and quit
// Unset, the program runs as it is.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMap>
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
        if (m_counting && event->type() == QEvent::Timer && watched != &m_end)
            ++m_counts[QString::fromLatin1(watched->metaObject()->className())];
        return false;
    }

private:
    void report() {
        m_counting = false;
        int total = 0;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
            std::printf("idle_timer_events_%s=%d\n", qPrintable(it.key()), it.value());
            total += it.value();
        }
        std::printf("idle_timer_events=%d\n", total);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QTimer m_start;
    QTimer m_end;
    bool m_counting = false;
    QMap<QString, int> m_counts;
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
