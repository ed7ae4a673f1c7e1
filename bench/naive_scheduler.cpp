#include "bench/naive_scheduler.h"

#include <algorithm>
#include <climits>

namespace bench {

NaiveScheduler::NaiveScheduler() {
    m_clock.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&m_wakeUp, &QTimer::timeout, this, &NaiveScheduler::wake);
}

void NaiveScheduler::queueChanged() {
    if (dispatching()) return;
    if (const auto due = nextDue()) {
        m_wakeUp.start(static_cast<int>(std::clamp<toolkit::Millis>(*due - clock(), 0, INT_MAX)));
    } else {
        m_wakeUp.stop();
    }
}

void NaiveScheduler::wake() {
    // Every late event counts from the clock as it reads now, so "now" inside a handler is the real clock and a
    // countdown armed there starts from the moment the event actually ran.
    runDue(clock(), 0);
}

}  // namespace bench
