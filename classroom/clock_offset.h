// How far a station's clock stands from the room's, estimated from clock round trips: the station sends its time t0,
// the room answers with t0 and its own time t1, the answer arrives at the station's t3. The room's clock then read
// t1 somewhere between t0 and t3, so the offset is about t1 - (t0 + t3) / 2, wrong by at most half the round trip.
// The estimate kept is the one of the smallest round trip so far: a round trip a busy network or machine stretched
// never replaces a better one.
//
// Times are microseconds, each on its own clock.
#pragma once

#include <cstdint>
#include <optional>

namespace classroom {

using Micros = std::int64_t;

class ClockOffset {
public:
    // A round trip: sent at the station's `sentAt`, answered at the room's `roomAt`, back at the station's
    // `receivedAt`. A round trip that runs backwards is ignored.
    void roundTrip(Micros sentAt, Micros roomAt, Micros receivedAt);
    // A first guess from the room's time alone, `roomAt` read on arrival at `receivedAt` (one way: late by the
    // network's delay). Replaced by the first round trip; ignored after one.
    void guess(Micros roomAt, Micros receivedAt);

    bool known() const { return m_offset.has_value(); }
    // The room's clock less the station's.
    Micros offset() const { return m_offset.value_or(0); }
    // The round trip the offset is from; nothing before the first.
    std::optional<Micros> bestRoundTrip() const { return m_bestRoundTrip; }

    Micros toRoom(Micros stationTime) const { return stationTime + offset(); }
    Micros toStation(Micros roomTime) const { return roomTime - offset(); }

private:
    std::optional<Micros> m_offset;
    std::optional<Micros> m_bestRoundTrip;
};

}  // namespace classroom
