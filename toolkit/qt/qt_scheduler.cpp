#include "toolkit/qt/qt_scheduler.h"

#include <algorithm>
#include <climits>

namespace toolkit::qt {

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) {
    m_clock.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&m_wakeUp, &QTimer::timeout, this, &QtScheduler::wake);
}

void QtScheduler::queueChanged() {
    if (dispatching()) return;  // the dispatch loop re-arms once when it is done
    const std::optional<Millis> due = nextDue();
    if (due == m_wakeAt && (m_wakeUp.isActive() || !due)) return;
    m_wakeAt = due;
    if (!due) {
        m_wakeUp.stop();
        return;
    }
    // Intervals beyond INT_MAX wake up early and simply find nothing due yet.
    const Millis delay = std::clamp<Millis>(*due - clock(), 0, INT_MAX);
    m_wakeUp.start(static_cast<int>(delay));
}

void QtScheduler::wake() {
    m_wakeAt.reset();
    runDue(clock(), kResyncAfter);
}

}  // namespace toolkit::qt
