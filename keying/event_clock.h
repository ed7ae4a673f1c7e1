// Input events' own times on the scheduler's clock. A key or mouse event carries the time the window system saw it
// (X server milliseconds), which says when the key moved better than the moment the program gets to handle it. The two
// clocks differ by an offset plus each event's delay: the least (handled at - timestamp) seen so far is the offset with
// the least delay, and every timestamp is mapped through it. A mapped time is never later than the handling.
#pragma once

#include <cstdint>
#include <optional>

#include "keying/decoder.h"

namespace keying {

class EventClock {
public:
    // The time of an event stamped `timestamp`, handled at `handledAt` on the scheduler's clock, after taking its
    // offset into account. A timestamp that would map more than kResyncAfter before its handling (the window
    // system's clock wrapped or was reset) starts the mapping afresh from this event.
    Millis map(std::uint64_t timestamp, Millis handledAt);

    static constexpr Millis kResyncAfter = 10'000;

private:
    std::optional<Millis> m_offset;
};

}  // namespace keying
