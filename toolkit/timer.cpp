/*
 * Keeps armed timers in a map ordered by due time and fires them from it. A Timer enters the queue
 * through restart or fire and holds its key while it is queued; runDue takes the earliest entry
 * out, clears that key and calls fire, which re-arms before running the handler. VirtualScheduler
 * drives the same loop with a clock it moves by hand.
 */
#include "toolkit/timer.h"

#include "toolkit/errors.h"

namespace toolkit {

std::optional<Millis> Scheduler::nextDue() const {
    if (m_queue.empty()) return std::nullopt;
    return m_queue.begin()->first.first;
}

Scheduler::Key Scheduler::arm(Timer& timer, Millis due) {
    // The sequence number keeps keys unique and makes timers due at the same time fire in arming
    // order.
    Key key{due, m_sequence++};
    m_queue.emplace(key, &timer);
    queueChanged();
    return key;
}

void Scheduler::disarm(const Key& key) {
    m_queue.erase(key);
    queueChanged();
}

void Scheduler::runDue(Millis until, std::optional<Millis> resyncAfter) {
    while (!m_queue.empty() && m_queue.begin()->first.first <= until) {
        auto node = m_queue.extract(m_queue.begin());
        Timer* timer = node.mapped();
        Millis base = node.key().first;
        // Due at 1000 and run at 5000 with a limit of 1000, the base becomes 5000, so a 100 ms
        // timer is next due at 5100, not 1100.
        if (resyncAfter && until - base > *resyncAfter) base = until;
        timer->m_key.reset();
        m_dispatching = true;
        m_dueTime = base;
        timer->fire(base);
        m_dispatching = false;
    }
    // A subclass may ignore changes made during dispatch, so it is told once more here.
    queueChanged();
}

Timer::Timer(Scheduler& scheduler, std::function<void()> handler)
    : m_scheduler(scheduler), m_handler(std::move(handler)) {}

Timer::~Timer() {
    if (m_key) m_scheduler.disarm(*m_key);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    restart();
}

void Timer::setInterval(std::uint32_t interval) {
    if (interval == m_interval) return;
    m_interval = interval;
    restart();
}

void Timer::setHandler(std::function<void()> handler) {
    m_handler = std::move(handler);
    restart();
}

void Timer::restart() {
    if (m_key) {
        m_scheduler.disarm(*m_key);
        m_key.reset();
    }
    if (m_enabled && m_interval != 0 && m_handler) m_key = m_scheduler.arm(*this, m_scheduler.now() + m_interval);
}

void Timer::fire(Millis base) {
    // Re-arm before the handler runs: whatever the handler changes then overrides the periodic schedule, and a
    // handler that throws leaves the timer armed.
    m_key = m_scheduler.arm(*this, base + m_interval);
    auto handler = m_handler;  // the handler may replace itself
    guarded(handler);
}

void VirtualScheduler::advance(Millis ms) {
    const Millis target = m_clock + ms;
    while (auto due = nextDue()) {
        if (*due > target) break;
        m_clock = *due;
        runDue(*due);
    }
    m_clock = target;
}

bool VirtualScheduler::advanceToNext(Millis limit) {
    auto due = nextDue();
    if (!due || *due > m_clock + limit) return false;
    // Keeps the clock from running back when the event is already overdue.
    m_clock = std::max(m_clock, *due);
    runDue(m_clock);
    return true;
}

}  // namespace toolkit
