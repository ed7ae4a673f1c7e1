// A hand on the key, on the virtual clock: keys patterns (keying/synthetic.h) at their times, each move handed to
// `move` in the millisecond it is due; `tick` is told of every millisecond after its moves.
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "keying/decoder.h"
#include "keying/synthetic.h"
#include "toolkit/timer.h"

namespace testing_support {

class KeyingHand {
public:
    using Move = std::function<void(bool down, toolkit::Millis at)>;

    KeyingHand(toolkit::Scheduler& scheduler, Move move, std::function<void()> tick = {})
        : m_scheduler(scheduler), m_move(std::move(move)), m_tick(std::move(tick)) {
        m_timer.setInterval(1);
        m_timer.setEnabled(true);
    }

    // Keys `patterns` at 12 WPM from `start`; returns the last key-up of each word.
    std::vector<toolkit::Millis> key(std::string_view patterns, toolkit::Millis start) {
        const std::vector<keying::KeyPress> keyed = keying::keyPatterns(patterns, {12, 0, 1, start});
        m_presses.insert(m_presses.end(), keyed.begin(), keyed.end());
        std::vector<toolkit::Millis> wordEnds;
        std::size_t marks = 0;
        for (const char c : patterns) {
            if (c == '/') wordEnds.push_back(keyed[marks - 1].up);
            if (c == '.' || c == '-') ++marks;
        }
        wordEnds.push_back(keyed.back().up);
        return wordEnds;
    }

    // Called after each millisecond's events, for a hand that answers what it sees.
    void setOnTick(std::function<void()> onTick) { m_onTick = std::move(onTick); }

private:
    void tick() {
        const toolkit::Millis now = m_scheduler.now();
        while (!m_presses.empty() && m_presses.front().down <= now) {
            if (!m_down) {
                m_move(true, m_presses.front().down);
                m_down = true;
            }
            if (m_presses.front().up > now) break;
            m_move(false, m_presses.front().up);
            m_down = false;
            m_presses.pop_front();
        }
        if (m_tick) m_tick();
        if (m_onTick) m_onTick();
    }

    toolkit::Scheduler& m_scheduler;
    Move m_move;
    std::function<void()> m_tick;
    std::deque<keying::KeyPress> m_presses;
    bool m_down = false;
    std::function<void()> m_onTick;
    toolkit::Timer m_timer{m_scheduler, [this] { tick(); }};
};

}  // namespace testing_support

namespace testing_support {

// A hand whose keying a decoder reads, every millisecond; the decoder's events go to `sink` as they come.
class DecodedHand {
public:
    using Sink = std::function<void(const std::vector<keying::Event>&)>;

    DecodedHand(toolkit::Scheduler& scheduler, Sink sink) : m_scheduler(scheduler), m_sink(std::move(sink)) {}

    KeyingHand& hand() { return m_hand; }

private:
    toolkit::Scheduler& m_scheduler;
    Sink m_sink;
    keying::Decoder m_decoder;
    KeyingHand m_hand{m_scheduler,
                      [this](bool down, toolkit::Millis at) { down ? m_decoder.keyDown(at) : m_decoder.keyUp(at); },
                      [this] {
                          m_decoder.advance(m_scheduler.now());
                          const std::vector<keying::Event> events = m_decoder.takeEvents();
                          if (!events.empty()) m_sink(events);
                      }};
};

}  // namespace testing_support
