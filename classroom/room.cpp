/*
 * Handles one message at a time: received() charges it to the connection's rate, parses it, then
 * treats it as a join or, from a station, as a ping or a copy. A connection has a Link from its
 * first message on, and the Link gets a station index once join() accepts it. m_connectionOf maps
 * that index back to the connection, so Link and map must change together. Replies and broadcasts
 * leave through m_network.
 */
#include "classroom/room.h"

#include <algorithm>

#include "toolkit/utf8.h"
#include "trainer/copy_check.h"

namespace classroom {

namespace {

// Whether `typed` is `code`, looking at every character whatever the first difference.
bool sameCode(std::string_view typed, std::string_view code) {
    if (typed.size() != code.size()) return false;
    unsigned char difference = 0;
    // Equal bytes XOR to 0 and |= keeps each bit that differed: 'A' ^ 'B' is 3, and no later match
    // clears it. The loop's length therefore does not show where the first difference was.
    for (std::size_t i = 0; i < code.size(); ++i) difference |= static_cast<unsigned char>(typed[i] ^ code[i]);
    return difference == 0;
}

// Decoded first, so the limit counts characters, not bytes: 40 two-byte letters pass at 80 bytes.
// The empty check comes before front() and back(), which need a character.
bool validName(std::string_view name) {
    const std::u32string unicode = [&] {
        std::u32string result;
        for (std::size_t at = 0; at < name.size();) {
            const toolkit::Utf8Sequence sequence = toolkit::utf8SequenceAt(name, at);
            result += sequence.unicode;
            at += sequence.length;
        }
        return result;
    }();
    if (unicode.empty() || unicode.size() > kMaxNameLength) return false;
    if (unicode.front() == U' ' || unicode.back() == U' ') return false;
    return std::none_of(unicode.begin(), unicode.end(), [](char32_t c) { return c < 0x20 || c == 0x7F; });
}

}  // namespace

Room::Room(std::string code, RoomNetwork& network, std::function<Micros()> clock)
    : m_code(std::move(code)), m_network(network), m_clock(std::move(clock)) {}

void Room::received(Connection connection, std::string_view bytes) {
    Link& link = m_links[connection];
    // Charged before parsing, so a message over the rate costs no parse.
    if (!withinRate(link)) {
        ++m_counts.overRate;
        return changed();
    }
    ReadResult read = readMessage(bytes);
    if (!read.message) {
        if (*read.error == ReadError::Oversized)
            ++m_counts.oversized;
        else if (*read.error == ReadError::WrongVersion)
            ++m_counts.wrongVersion;
        else
            ++m_counts.malformed;
        if (!link.station) {
            if (*read.error == ReadError::WrongVersion)
                refuse(connection, "version");
            else
                m_network.close(connection);
            m_links.erase(connection);
        }
        return changed();
    }
    const Message& message = *read.message;
    if (!link.station) {
        // join() may refuse and so erase the Link, which ends the life of `link`: nothing may use
        // it after this call.
        if (message.type == "join") return join(connection, link, message);
        ++m_counts.malformed;
        m_network.close(connection);
        m_links.erase(connection);
        return changed();
    }
    if (message.type == "ping") {
        const std::optional<std::int64_t> sentAt = message.number("t0");
        if (!sentAt) {
            ++m_counts.malformed;
            return changed();
        }
        Message pong;
        pong.type = "pong";
        pong.set("t0", *sentAt).set("t1", m_clock());
        m_network.send(connection, writeMessage(pong));
        return;
    }
    // Checking for the text here lets copy() read it without a test.
    if (message.type == "copy" && message.text("text")) return copy(*link.station, message);
    ++m_counts.malformed;
    changed();
}

bool Room::withinRate(Link& link) {
    const Micros now = m_clock();
    // Tokens refill with time up to the burst: 50 ms is 50,000 * 20 / 1e6 = 1 token. A new link
    // starts full with filledAt at 0, and the cap keeps it at 40.
    link.tokens = std::min<double>(kMessageBurst, link.tokens + (now - link.filledAt) * kMessagesPerSecond / 1e6);
    link.filledAt = now;
    if (link.tokens < 1) return false;
    link.tokens -= 1;
    return true;
}

void Room::join(Connection connection, Link& link, const Message& message) {
    const std::optional<std::string_view> code = message.text("code");
    const std::optional<std::string_view> name = message.text("name");
    // The code comes first, so a sender without it is not told whether a name is valid or the room
    // full.
    if (!code || !sameCode(*code, m_code)) {
        ++m_counts.wrongCode;
        return refuse(connection, "code");
    }
    if (!name || !validName(*name)) return refuse(connection, "name");
    auto station =
        std::find_if(m_stations.begin(), m_stations.end(), [&](const Station& s) { return s.name == *name; });
    if (station == m_stations.end()) {
        // Stations that dropped out count too, as none is ever removed; that keeps every index in
        // use valid.
        if (m_stations.size() >= kMaxStations) return refuse(connection, "full");
        Station added;
        added.name = std::string(*name);
        m_stations.push_back(std::move(added));
        station = m_stations.end() - 1;
    }
    const auto place = static_cast<std::size_t>(station - m_stations.begin());
    // With its Link erased, the old connection's later disconnected() returns early and cannot
    // mark the station as gone. `link` is another map entry and stays valid.
    if (const auto previous = m_connectionOf.find(place); previous != m_connectionOf.end()) {
        // The same name from a new connection: the station came back before its old connection was seen to drop.
        m_links.erase(previous->second);
        m_network.close(previous->second);
    }
    m_connectionOf[place] = connection;
    link.station = place;
    station->connected = true;
    ++station->joins;
    Message welcome;
    welcome.type = "welcome";
    welcome.set("place", static_cast<std::int64_t>(place + 1)).set("delay", m_delayMs).set("t1", m_clock());
    if (station->copy) welcome.set("copy", *station->copy);
    m_network.send(connection, writeMessage(welcome));
    changed();
}

void Room::refuse(Connection connection, std::string_view reason) {
    ++m_counts.refusedJoins;
    Message refused;
    refused.type = "refused";
    refused.set("reason", std::string(reason));
    m_network.send(connection, writeMessage(refused));
    m_network.close(connection);
    m_links.erase(connection);
    changed();
}

void Room::copy(std::size_t place, const Message& message) {
    Station& station = m_stations[place];
    if (m_sentNow) m_sent = m_sentNow();
    station.copy = std::string(*message.text("text"));
    const toolkit::CodeText typed = toolkit::codesFromUtf8(*station.copy);
    station.accuracy = trainer::checkCopy(m_sent, typed).accuracyPercent;
    Message score;
    score.type = "score";
    // Rounded to the nearest tenth: 97.26 gives 972.6 + 0.5, cut to 973. Without an accuracy the
    // field is left out, which the station reads as no score.
    if (station.accuracy) score.set("tenths", static_cast<std::int64_t>(*station.accuracy * 10 + 0.5));
    m_network.send(m_connectionOf.at(place), writeMessage(score));
    changed();
}

void Room::disconnected(Connection connection) {
    const auto link = m_links.find(connection);
    // Nothing to undo for a connection that sent no message or was dropped by the room itself.
    if (link == m_links.end()) return;
    if (link->second.station) {
        m_stations[*link->second.station].connected = false;
        m_connectionOf.erase(*link->second.station);
    }
    m_links.erase(link);
    changed();
}

void Room::beginText(toolkit::CodeText sent) {
    m_sent = std::move(sent);
    // Disconnected stations too, so one that rejoins is not given back its copy of the last text.
    for (Station& station : m_stations) {
        station.copy.reset();
        station.accuracy.reset();
    }
    Message begin;
    begin.type = "begin";
    broadcast(begin);
    changed();
}

void Room::lampEdge(bool lit, Micros at) {
    Message edge;
    edge.type = "edge";
    // Numbers start at 1 and run on from one text to the next.
    edge.set("on", lit).set("t", at).set("n", ++m_edgeNumber);
    broadcast(edge);
}

void Room::endText(Micros at) {
    Message end;
    end.type = "end";
    end.set("t", at);
    broadcast(end);
}

void Room::broadcast(const Message& message) {
    const std::string bytes = writeMessage(message);
    for (const auto& [place, connection] : m_connectionOf) m_network.send(connection, bytes);
}

void Room::changed() {
    if (m_changed) m_changed();
}

}  // namespace classroom
