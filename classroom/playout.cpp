/*
 * Queues lamp edges by due time and shows each from one timer. An arriving edge is converted to
 * the station's milliseconds, inserted and followed by a pass over the queue, which shows what is
 * due and sets the timer for the front edge. The timer runs the same pass.
 */
#include "classroom/playout.h"

#include <algorithm>

namespace classroom {

namespace {

// Integer division cuts towards zero, so half is added to the magnitude and the sign restored:
// 1500 gives 2 and -1500 gives -2.
toolkit::Millis nearestMillis(Micros micros) { return micros >= 0 ? (micros + 500) / 1000 : -((-micros + 500) / 1000); }

}  // namespace

Playout::Playout(toolkit::Scheduler& scheduler, const ClockOffset& offset, std::function<void(const ShownEdge&)> show)
    : m_scheduler(scheduler), m_offset(offset), m_show(std::move(show)), m_timer(scheduler, [this] { showDue(); }) {}

void Playout::edge(bool lit, Micros madeAt) {
    ShownEdge edge;
    edge.lit = lit;
    edge.madeAt = madeAt;
    const toolkit::Millis now = m_scheduler.now();
    if (m_waiting.empty() && (!m_lastShownAt || now - *m_lastShownAt >= kRestMs)) m_offsetUsed = m_offset.offset();
    edge.dueAt = dueAt(madeAt);
    // Behind one already waiting, it waits its turn: the order the edges were made in is the order they show.
    const auto place = std::upper_bound(m_waiting.begin(), m_waiting.end(), edge.dueAt,
                                        [](toolkit::Millis due, const ShownEdge& e) { return due < e.dueAt; });
    // upper_bound places an edge after those of equal due time, so two edges rounded to the same
    // millisecond keep their order of arrival.
    m_waiting.insert(place, edge);
    showDue();
}

toolkit::Millis Playout::dueAt(Micros madeAt) const { return nearestMillis(madeAt - m_offsetUsed) + m_delay; }

void Playout::clear() {
    m_waiting.clear();
    m_timer.setEnabled(false);
}

void Playout::showDue() {
    m_timer.setEnabled(false);
    const toolkit::Millis now = m_scheduler.now();
    while (!m_waiting.empty() && m_waiting.front().dueAt <= now) {
        ShownEdge edge = m_waiting.front();
        m_waiting.pop_front();
        edge.shownAt = now;
        m_lastShownAt = now;
        edge.late = now > edge.dueAt;
        ++m_shown;
        if (edge.late) {
            ++m_late;
            m_latestBy = std::max(m_latestBy, now - edge.dueAt);
        }
        m_show(edge);
    }
    arm();
}

void Playout::arm() {
    if (m_waiting.empty()) return;
    m_timer.setInterval(static_cast<std::uint32_t>(m_waiting.front().dueAt - m_scheduler.now()));
    m_timer.setEnabled(true);
}

}  // namespace classroom
