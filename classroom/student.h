// A student's station in the room, apart from the network it runs on: it joins with the room's code and its name,
// keeps its clock's offset from the room's by clock pings, shows the instructor's lamp edges through the delay buffer,
// and sends its copy back.
//
// Pings go out every kFirstPingMs for the first kFirstPings after the welcome, so the offset is good before the first
// text, then every kPingEveryMs, which follows the clocks' drift.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "classroom/clock_offset.h"
#include "classroom/playout.h"
#include "classroom/protocol.h"
#include "toolkit/timer.h"

namespace classroom {

inline constexpr toolkit::Millis kFirstPingMs = 50;
inline constexpr int kFirstPings = 20;
inline constexpr toolkit::Millis kPingEveryMs = 2000;

// What the station hears of the room, beside the lamp.
class StudentEvents {
public:
    virtual ~StudentEvents() = default;
    // Joined (or joined again) at `place` (from 1), with the copy the room kept, if any.
    virtual void welcomed(int place, const std::optional<std::string>& keptCopy) = 0;
    virtual void refused(std::string_view reason) = 0;
    // A new text begins; it ends on the station's lamp at `shownAt`, the delay after its last flash.
    virtual void textBegins() = 0;
    virtual void textEnds(toolkit::Millis shownAt) = 0;
    // The room scored the copy sent; nothing when the text was empty.
    virtual void scored(std::optional<double> accuracyPercent) = 0;
    virtual void edgeShown(const ShownEdge& edge) = 0;
};

class Student {
public:
    // `send` puts a message on the network; `clock` is the station's clock in microseconds, counted from
    // `scheduler`'s millisecond 0.
    Student(toolkit::Scheduler& scheduler, std::function<void(const std::string&)> send, std::function<Micros()> clock,
            StudentEvents& events);

    // The connection is open: the join goes out.
    void connected(std::string_view code, std::string_view name);
    void received(std::string_view bytes);
    void disconnected();
    // The learner's copy, as they checked it.
    void sendCopy(std::string_view utf8);

    bool joined() const { return m_joined; }
    const ClockOffset& offset() const { return m_offset; }
    const Playout& playout() const { return m_playout; }
    // Messages from the room that were not read (malformed, oversized, of another version or unknown).
    int dropped() const { return m_dropped; }

private:
    void ping();
    void handle(const Message& message);

    toolkit::Scheduler& m_scheduler;
    std::function<void(const std::string&)> m_send;
    std::function<Micros()> m_clock;
    StudentEvents& m_events;
    ClockOffset m_offset;
    Playout m_playout;
    toolkit::Timer m_pingTimer;
    toolkit::Timer m_endTimer;
    int m_pings = 0;
    bool m_joined = false;
    int m_dropped = 0;
};

}  // namespace classroom
