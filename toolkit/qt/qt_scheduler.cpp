#include "toolkit/qt/qt_scheduler.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace toolkit::qt {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::steady_clock;

// steady_clock is CLOCK_MONOTONIC, the clock the timerfd counts on.
QtScheduler::QtScheduler(QObject* parent) : QObject(parent), m_origin(steady_clock::now()) {
    m_timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timer < 0) throw std::system_error(errno, std::generic_category(), "timerfd_create");
    m_notifier = new QSocketNotifier(m_timer, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QtScheduler::wake);
}

QtScheduler::~QtScheduler() {
    delete m_notifier;
    close(m_timer);
}

Millis QtScheduler::clock() const { return duration_cast<milliseconds>(steady_clock::now() - m_origin).count(); }

void QtScheduler::queueChanged() {
    if (dispatching()) return;  // the dispatch loop re-arms once when it is done
    const std::optional<Millis> due = nextDue();
    if (due == m_wakeAt) return;
    setWakeUp(due);
}

void QtScheduler::setWakeUp(std::optional<Millis> due) {
    m_wakeAt = due;
    itimerspec setting{};  // all zero: disarmed
    if (due) {
        // Due times in the past fire at once; the kernel's absolute time needs a non-zero value, hence the 1 ns floor.
        const auto at = std::max<std::int64_t>(
            1, duration_cast<nanoseconds>((m_origin + milliseconds(*due)).time_since_epoch()).count());
        setting.it_value.tv_sec = static_cast<time_t>(at / 1'000'000'000);
        setting.it_value.tv_nsec = static_cast<long>(at % 1'000'000'000);
    }
    timerfd_settime(m_timer, TFD_TIMER_ABSTIME, &setting, nullptr);
}

void QtScheduler::wake() {
    std::uint64_t expirations = 0;
    if (read(m_timer, &expirations, sizeof expirations) < 0) return;  // re-armed since it fired: not due yet
    m_wakeAt.reset();
    runDue(clock(), kResyncAfter);
}

}  // namespace toolkit::qt
