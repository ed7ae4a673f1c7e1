// The scheduler of the running program: one precise QTimer wakes the event loop at the earliest due time of all
// toolkit timers, on the monotonic clock.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "toolkit/timer.h"

namespace toolkit::qt {

class QtScheduler : public QObject, public Scheduler {
    Q_OBJECT
public:
    explicit QtScheduler(QObject* parent = nullptr);

    // An event this much late or more means the machine fell far behind (it was suspended, say): the timers then
    // start afresh from the clock instead of firing a burst of missed events.
    static constexpr Millis kResyncAfter = 1000;

    // Milliseconds of the monotonic clock since the scheduler was made.
    Millis clockNow() const { return clock(); }

protected:
    Millis clock() const override { return m_clock.elapsed(); }
    void queueChanged() override;

private:
    void wake();

    QElapsedTimer m_clock;
    QTimer m_wakeUp;
    std::optional<Millis> m_wakeAt;
};

}  // namespace toolkit::qt
