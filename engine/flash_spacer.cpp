/*
 * Queues each incoming edge with the time it is due, then shows the due ones in order, from the
 * call itself or from a timer set for the front edge. One shift, raised by lit edges and cleared
 * when the queue empties, delays lit and dark edges alike.
 */
#include "engine/flash_spacer.h"

#include <algorithm>

namespace engine {

FlashSpacer::FlashSpacer(toolkit::Scheduler& scheduler, std::function<void(bool lit)> show,
                         std::function<std::optional<std::uint32_t>()> spacing)
    : m_scheduler(scheduler),
      m_show(std::move(show)),
      m_spacing(std::move(spacing)),
      m_timer(scheduler, [this] { showDue(); }) {}

void FlashSpacer::edge(bool lit) {
    const toolkit::Millis now = m_scheduler.now();
    if (lit) {
        // Held as far as the edges before it (their order stays), and, while the limit applies, until the spacing from
        // the last flash lit has passed.
        toolkit::Millis at = now + m_shift;
        if (const std::optional<std::uint32_t> spacing = m_spacing(); spacing && m_lastLit)
            at = std::max(at, *m_lastLit + static_cast<toolkit::Millis>(*spacing));
        // With a spacing of 360, flashes lit at 0 and 200 give 360 for the second, a shift of 160;
        // its dark edge at 300 is queued for 460.
        m_shift = at - now;
        if (m_shift > 0) ++m_held;
        m_lastLit = at;
    }
    m_queue.push_back({lit, now + m_shift});
    showDue();
}

void FlashSpacer::reset() {
    m_queue.clear();
    m_shift = 0;
    m_timer.setEnabled(false);
    m_show(false);
}

void FlashSpacer::showDue() {
    const toolkit::Millis now = m_scheduler.now();
    while (!m_queue.empty() && m_queue.front().at <= now) {
        const bool lit = m_queue.front().lit;
        m_queue.pop_front();
        m_show(lit);
    }
    m_timer.setEnabled(false);
    if (m_queue.empty()) {
        m_shift = 0;
        return;
    }
    // The loop stopped at an edge later than now, so the interval is above 0.
    m_timer.setInterval(static_cast<std::uint32_t>(m_queue.front().at - now));
    m_timer.setEnabled(true);
}

}  // namespace engine
