/*
 * Runs a station's side of the exchange: connected() sends the join, and the welcome that answers
 * it sets m_joined, without which copies are not sent and edges, pongs and scores are dropped.
 * Pings then go out on a timer and their pongs feed m_offset, while edges go to m_playout. A
 * message that cannot be read or lacks a field it needs only raises m_dropped. After
 * disconnected() the sequence starts again with connected().
 */
#include "classroom/student.h"

namespace classroom {

Student::Student(toolkit::Scheduler& scheduler, std::function<void(const std::string&)> send,
                 std::function<Micros()> clock, StudentEvents& events)
    : m_scheduler(scheduler),
      m_send(std::move(send)),
      m_clock(std::move(clock)),
      m_events(events),
      m_playout(scheduler, m_offset, [this](const ShownEdge& edge) { m_events.edgeShown(edge); }),
      m_pingTimer(scheduler, [this] { ping(); }),
      m_endTimer(scheduler) {}

void Student::connected(std::string_view code, std::string_view name) {
    Message join;
    join.type = "join";
    join.set("code", std::string(code)).set("name", std::string(name));
    m_send(writeMessage(join));
}

void Student::disconnected() {
    m_joined = false;
    m_pingTimer.setEnabled(false);
    // An end still waiting belongs to the text that was cut off, so it must not be announced.
    m_endTimer.setEnabled(false);
    m_playout.clear();
}

void Student::sendCopy(std::string_view utf8) {
    if (!m_joined) return;
    Message copy;
    copy.type = "copy";
    copy.set("text", std::string(utf8));
    m_send(writeMessage(copy));
}

void Student::ping() {
    Message ping;
    ping.type = "ping";
    ping.set("t0", m_clock());
    m_send(writeMessage(ping));
    // The count meets kFirstPings once after each welcome, and from then on pings come every
    // kPingEveryMs.
    if (++m_pings == kFirstPings) m_pingTimer.setInterval(kPingEveryMs);
}

void Student::received(std::string_view bytes) {
    const ReadResult read = readMessage(bytes);
    if (!read.message) {
        ++m_dropped;
        return;
    }
    handle(*read.message);
}

void Student::handle(const Message& message) {
    // Read before the branches, so their work does not lengthen a pong's round trip.
    const Micros now = m_clock();
    if (message.type == "welcome") {
        const std::optional<std::int64_t> place = message.number("place");
        const std::optional<std::int64_t> delay = message.number("delay");
        const std::optional<std::int64_t> roomAt = message.number("t1");
        // Checked before any state changes; a delay of 0 to 10000 passes, both ends included.
        if (!place || !delay || !roomAt || *delay < 0 || *delay > 10000) {
            ++m_dropped;
            return;
        }
        m_joined = true;
        m_offset.guess(*roomAt, now);
        m_playout.setDelay(*delay);
        m_pings = 0;
        m_pingTimer.setInterval(kFirstPingMs);
        m_pingTimer.setEnabled(true);
        // The timer's first tick is still to come, so the first ping is sent here and counts
        // towards kFirstPings.
        ping();
        std::optional<std::string> kept;
        if (const auto copy = message.text("copy")) kept = std::string(*copy);
        m_events.welcomed(static_cast<int>(*place), kept);
    } else if (message.type == "refused") {
        // Handled ahead of the m_joined test, because a refusal comes to a station that has not
        // joined.
        m_events.refused(message.text("reason").value_or(""));
    } else if (!m_joined) {
        ++m_dropped;
    } else if (message.type == "pong") {
        const auto sentAt = message.number("t0");
        const auto roomAt = message.number("t1");
        if (sentAt && roomAt)
            m_offset.roundTrip(*sentAt, *roomAt, now);
        else
            ++m_dropped;
    } else if (message.type == "edge") {
        const auto lit = message.truth("on");
        const auto at = message.number("t");
        if (lit && at)
            m_playout.edge(*lit, *at);
        else
            ++m_dropped;
    } else if (message.type == "begin") {
        m_events.textBegins();
    } else if (message.type == "end") {
        const auto at = message.number("t");
        if (!at) {
            ++m_dropped;
            return;
        }
        // The end shows when the lamp reaches it, a delay after it was made as every edge is, and a millisecond
        // after the last edge, made at the same moment, has shown.
        const toolkit::Millis due = m_playout.dueAt(*at) + 1;
        // Due at 5251 with now at 5000 waits 251 ms; an end already past due gives 0, which the
        // interval below turns into 1.
        const toolkit::Millis wait = std::max<toolkit::Millis>(0, due - m_scheduler.now());
        m_endTimer.setHandler([this] {
            // Switched off first, so the end is announced once.
            m_endTimer.setEnabled(false);
            m_events.textEnds(m_scheduler.now());
        });
        m_endTimer.setInterval(static_cast<std::uint32_t>(wait == 0 ? 1 : wait));
        m_endTimer.setEnabled(true);
    } else if (message.type == "score") {
        const auto tenths = message.number("tenths");
        // 973 becomes 97.3; a score without tenths means no accuracy.
        m_events.scored(tenths ? std::optional<double>(*tenths / 10.0) : std::nullopt);
    } else {
        ++m_dropped;
    }
}

}  // namespace classroom
