#include "classroom/clock_offset.h"

namespace classroom {

void ClockOffset::roundTrip(Micros sentAt, Micros roomAt, Micros receivedAt) {
    const Micros trip = receivedAt - sentAt;
    if (trip < 0) return;
    if (m_bestRoundTrip && trip >= *m_bestRoundTrip) return;
    m_bestRoundTrip = trip;
    // The midpoint, rounded to the nearest microsecond rather than towards zero.
    const Micros doubled = 2 * roomAt - sentAt - receivedAt;
    m_offset = doubled >= 0 ? (doubled + 1) / 2 : -((-doubled + 1) / 2);
}

void ClockOffset::guess(Micros roomAt, Micros receivedAt) {
    if (!m_bestRoundTrip) m_offset = roomAt - receivedAt;
}

}  // namespace classroom
