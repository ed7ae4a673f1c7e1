// A hand on the key, on the virtual clock: keys patterns (keying/synthetic.h) at their times into a keying decoder,
// advances the decoder every millisecond, and hands its events on as they come.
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
    using Sink = std::function<void(const std::vector<keying::Event>&)>;

    KeyingHand(toolkit::Scheduler& scheduler, Sink sink) : m_scheduler(scheduler), m_sink(std::move(sink)) {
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
                m_decoder.keyDown(m_presses.front().down);
                m_down = true;
            }
            if (m_presses.front().up > now) break;
            m_decoder.keyUp(m_presses.front().up);
            m_down = false;
            m_presses.pop_front();
        }
        m_decoder.advance(now);
        const std::vector<keying::Event> events = m_decoder.takeEvents();
        if (!events.empty()) m_sink(events);
        if (m_onTick) m_onTick();
    }

    toolkit::Scheduler& m_scheduler;
    Sink m_sink;
    keying::Decoder m_decoder;
    std::deque<keying::KeyPress> m_presses;
    bool m_down = false;
    std::function<void()> m_onTick;
    toolkit::Timer m_timer{m_scheduler, [this] { tick(); }};
};

}  // namespace testing_support
