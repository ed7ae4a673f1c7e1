// The instructor's room, apart from the network it runs on: who may join, the stations in the order they joined,
// what each copied and its score, the lamp's edges sent to every station, and what was refused.
//
// Nothing joins without the room's code. A station is known by its name: one that drops out keeps its place and its
// copy, and joining again with the same name takes them back (a new connection with a name still connected takes
// the station over, since a station that died may not yet have been noticed). Every message is bounded in size
// (kMaxMessageBytes) and each connection in rate (kMessagesPerSecond, with a burst of kMessageBurst); a message that
// is oversized, malformed, of another version, over the rate or not one a station sends is dropped and counted, and
// the room goes on. A connection that has not joined and sends anything but a join is closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classroom/clock_offset.h"
#include "classroom/protocol.h"
#include "toolkit/cp1252.h"

namespace classroom {

using Connection = std::uint64_t;

inline constexpr int kMessagesPerSecond = 20;
inline constexpr int kMessageBurst = 40;
inline constexpr std::size_t kMaxStations = 100;
inline constexpr std::size_t kMaxNameLength = 40;  // characters
inline constexpr std::size_t kMinCodeLength = 8;

// What the room does on its network.
class RoomNetwork {
public:
    virtual ~RoomNetwork() = default;
    virtual void send(Connection connection, const std::string& message) = 0;
    virtual void close(Connection connection) = 0;
};

struct Station {
    std::string name;  // UTF-8
    bool connected = false;
    std::optional<std::string> copy;  // UTF-8, as the station last sent it for the text sent
    std::optional<double> accuracy;   // of that copy against the text sent
    int joins = 0;
};

struct RoomCounts {
    int oversized = 0;
    int malformed = 0;  // not JSON of the protocol's shape, or not a message a station sends
    int wrongVersion = 0;
    int overRate = 0;
    int wrongCode = 0;     // joins refused for their code
    int refusedJoins = 0;  // every join refused, wrong codes among them
    int total() const { return oversized + malformed + wrongVersion + overRate + refusedJoins; }
};

class Room {
public:
    // `clock` is the room's clock in microseconds: the moments of edges and the answers to clock pings.
    Room(std::string code, RoomNetwork& network, std::function<Micros()> clock);

    const std::string& code() const { return m_code; }
    void setDelay(std::int64_t delayMs) { m_delayMs = delayMs; }
    std::int64_t delay() const { return m_delayMs; }

    void received(Connection connection, std::string_view bytes);
    void disconnected(Connection connection);
    // The connection has joined as a station (and not left).
    bool joined(Connection connection) const {
        const auto link = m_links.find(connection);
        return link != m_links.end() && link->second.station.has_value();
    }

    // A new text goes out: the copies of the last one are set aside.
    void beginText(toolkit::CodeText sent);
    // Where the text sent so far is read when a copy comes in, when it grows as the instructor sends (their memo):
    // each copy is scored against what `sent` gives then, which replaces the text beginText was given.
    void setSentText(std::function<toolkit::CodeText()> sent) { m_sentNow = std::move(sent); }
    // The lamp lit or darkened at the room's `at`, sent to every connected station.
    void lampEdge(bool lit, Micros at);
    // The text has been sent to its end, at the room's `at`.
    void endText(Micros at);

    const std::vector<Station>& stations() const { return m_stations; }
    const RoomCounts& counts() const { return m_counts; }
    const toolkit::CodeText& sent() const { return m_sent; }
    // Called whenever a station joins, leaves or copies, or something is refused.
    void setChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

private:
    struct Link {
        std::optional<std::size_t> station;
        double tokens = kMessageBurst;
        Micros filledAt = 0;
    };

    bool withinRate(Link& link);
    void join(Connection connection, Link& link, const Message& message);
    void refuse(Connection connection, std::string_view reason);
    void copy(std::size_t station, const Message& message);
    void broadcast(const Message& message);
    void changed();

    std::string m_code;
    RoomNetwork& m_network;
    std::function<Micros()> m_clock;
    std::function<void()> m_changed;
    std::int64_t m_delayMs = 250;
    std::map<Connection, Link> m_links;
    std::vector<Station> m_stations;
    std::map<std::size_t, Connection> m_connectionOf;  // station -> its connection while connected
    RoomCounts m_counts;
    toolkit::CodeText m_sent;
    std::function<toolkit::CodeText()> m_sentNow;
    std::int64_t m_edgeNumber = 0;
};

}  // namespace classroom
