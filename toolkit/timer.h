// Timers and the schedulers that drive them.
//
// A Timer fires its handler once per interval while it is enabled, its interval is not 0 and it has a handler.
// Enabling a disabled timer, or giving an enabled timer a new interval, starts a fresh countdown; setting either to
// the value it already has changes nothing, so a running countdown goes on. An exception escaping the handler goes to
// the default error handler and the timer stays armed.
//
// Time is drift-free: inside a handler, "now" is the time the event was due, so a countdown started by a handler
// counts from that due time and lateness never carries from one event into the next.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace toolkit {

using Millis = std::int64_t;

class Timer;

// The clock and event queue shared by a set of timers. Subclasses supply the clock and, for a real event loop,
// a wake-up when the earliest due time changes.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    // The time a countdown started now counts from: the due time of the event being handled, else the clock.
    Millis now() const { return m_dispatching ? m_dueTime : clock(); }

    // The earliest due time of any armed timer.
    std::optional<Millis> nextDue() const;

protected:
    virtual Millis clock() const = 0;
    // True while a timer handler runs.
    bool dispatching() const { return m_dispatching; }
    // Called whenever the earliest due time may have changed (a real event loop re-arms its wake-up).
    virtual void queueChanged() {}

    // Runs every event due at or before `until`, in order of due time, then of arming; events that handlers arm
    // within the window run too. An event more than `resyncAfter` late (the machine fell far behind) counts from
    // `until` instead of its due time, so the timers start afresh rather than firing a burst.
    void runDue(Millis until, std::optional<Millis> resyncAfter = std::nullopt);

private:
    friend class Timer;
    using Key = std::pair<Millis, std::uint64_t>;

    Key arm(Timer& timer, Millis due);
    void disarm(const Key& key);

    std::map<Key, Timer*> m_queue;
    std::uint64_t m_sequence = 0;
    bool m_dispatching = false;
    Millis m_dueTime = 0;
};

// A window-toolkit timer: Enabled, Interval (unsigned 32-bit milliseconds, 1000 by default) and a handler.
class Timer {
public:
    explicit Timer(Scheduler& scheduler, std::function<void()> handler = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    std::uint32_t interval() const { return m_interval; }
    void setInterval(std::uint32_t interval);
    void setHandler(std::function<void()> handler);

    // True while an event is pending: enabled, with a non-zero interval and a handler.
    bool armed() const { return m_key.has_value(); }

private:
    friend class Scheduler;
    void restart();
    void fire(Millis base);

    Scheduler& m_scheduler;
    std::function<void()> m_handler;
    bool m_enabled = false;
    std::uint32_t m_interval = 1000;
    std::optional<Scheduler::Key> m_key;
};

// The scheduler of tests: time moves only when advance() is called.
class VirtualScheduler : public Scheduler {
public:
    // Runs every event due within the next `ms` milliseconds in order, then sets the clock to the end of that span.
    void advance(Millis ms);
    // Advances to the next due event, if any is due within `limit`, and runs it (with any due at the same time).
    bool advanceToNext(Millis limit);

protected:
    Millis clock() const override { return m_clock; }

private:
    Millis m_clock = 0;
};

}  // namespace toolkit
