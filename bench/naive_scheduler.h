// The yardstick for the drift-free scheduler: a chain of timers each armed from the real clock when the previous
// event ran, as plain QTimers re-armed in their handlers are. Lateness of every event carries into all that follow.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "toolkit/timer.h"

namespace bench {

class NaiveScheduler : public QObject, public toolkit::Scheduler {
    Q_OBJECT
public:
    NaiveScheduler();

protected:
    toolkit::Millis clock() const override { return m_clock.elapsed(); }
    void queueChanged() override;

private:
    void wake();

    QElapsedTimer m_clock;
    QTimer m_wakeUp;
};

}  // namespace bench
