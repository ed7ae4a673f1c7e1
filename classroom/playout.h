// The delay buffer: every lamp edge is shown a fixed delay after the moment it was made, on the room's clock, so the
// network's jitter never reaches the timing the learner reads. An edge that arrives after its moment is shown at once
// and counted late, by how much; none is dropped. Edges are shown in the order of their moments; one that arrives out
// of order behind an edge already shown is shown at once, late.
//
// The buffer runs on the station's scheduler (milliseconds); the room's moments are microseconds, converted through
// the clock offset to the nearest millisecond. The offset is taken as it stands at the first edge of a run and kept
// until the lamp has rested kRestMs with nothing waiting: a better estimate found mid-text would otherwise stretch or
// shorten the flash it falls in.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "classroom/clock_offset.h"
#include "toolkit/timer.h"

namespace classroom {

inline constexpr toolkit::Millis kDefaultDelayMs = 250;
inline constexpr toolkit::Millis kRestMs = 3000;

struct ShownEdge {
    bool lit = false;
    Micros madeAt = 0;          // on the room's clock
    toolkit::Millis dueAt = 0;  // on the station's scheduler
    toolkit::Millis shownAt = 0;
    bool late = false;
};

class Playout {
public:
    // `show` is called with each edge as it is shown. `offset` is to the station's clock in microseconds counted from
    // the scheduler's millisecond 0.
    Playout(toolkit::Scheduler& scheduler, const ClockOffset& offset, std::function<void(const ShownEdge&)> show);

    void setDelay(toolkit::Millis delay) { m_delay = delay; }
    toolkit::Millis delay() const { return m_delay; }

    // An edge made at the room's `madeAt`.
    void edge(bool lit, Micros madeAt);
    // When an edge made at the room's `madeAt` would be due now.
    toolkit::Millis dueAt(Micros madeAt) const;
    // Nothing more is shown; the counts stay.
    void clear();

    int shown() const { return m_shown; }
    std::size_t waiting() const { return m_waiting.size(); }
    int late() const { return m_late; }
    toolkit::Millis latestBy() const { return m_latestBy; }

private:
    void showDue();
    void arm();

    toolkit::Scheduler& m_scheduler;
    const ClockOffset& m_offset;
    std::function<void(const ShownEdge&)> m_show;
    toolkit::Timer m_timer;
    toolkit::Millis m_delay = kDefaultDelayMs;
    std::deque<ShownEdge> m_waiting;  // in order of due time
    Micros m_offsetUsed = 0;
    std::optional<toolkit::Millis> m_lastShownAt;
    int m_shown = 0;
    int m_late = 0;
    toolkit::Millis m_latestBy = 0;
};

}  // namespace classroom
