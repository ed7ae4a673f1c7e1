/*
 * Keeps one running offset between the two clocks, so a result depends on the calls before it.
 */
#include "keying/event_clock.h"

#include <algorithm>

namespace keying {

Millis EventClock::map(std::uint64_t timestamp, Millis handledAt) {
    const Millis offset = handledAt - static_cast<Millis>(timestamp);
    // An offset exactly kResyncAfter above the kept one still counts as delay.
    if (!m_offset || offset - *m_offset > kResyncAfter) {
        m_offset = offset;
    } else {
        m_offset = std::min(*m_offset, offset);
    }
    return static_cast<Millis>(timestamp) + *m_offset;
}

}  // namespace keying
