// The scheduler of the running program: one kernel timer wakes the event loop at the earliest due time of all toolkit
// timers, on the monotonic clock.
//
// The wake-up is a timerfd set to the due time itself (in nanoseconds) and watched by the event loop, rather than a
// QTimer: a QTimer counts whole milliseconds from the moment it is started, and the event loop rounds its wait up to
// the next millisecond again, so each event would run up to 2 ms after its due time instead of within a few
// microseconds of it.
#pragma once

#include <QObject>
#include <chrono>
#include <optional>

#include "toolkit/timer.h"

class QSocketNotifier;

namespace toolkit::qt {

class QtScheduler : public QObject, public Scheduler {
    Q_OBJECT
public:
    explicit QtScheduler(QObject* parent = nullptr);
    ~QtScheduler() override;

    // An event this much late or more means the machine fell far behind (it was suspended, say): the timers then
    // start afresh from the clock instead of firing a burst of missed events.
    static constexpr Millis kResyncAfter = 1000;

    // Milliseconds of the monotonic clock since the scheduler was made.
    Millis clockNow() const { return clock(); }
    // The moment the scheduler's milliseconds count from.
    std::chrono::steady_clock::time_point origin() const { return m_origin; }

protected:
    Millis clock() const override;
    void queueChanged() override;

private:
    void wake();
    void setWakeUp(std::optional<Millis> due);

    std::chrono::steady_clock::time_point m_origin;
    int m_timer = -1;  // the timerfd
    QSocketNotifier* m_notifier = nullptr;
    std::optional<Millis> m_wakeAt;
};

}  // namespace toolkit::qt
