// A network on the virtual clock: each message arrives after a latency the test chooses (a fixed delay and a seeded
// jitter), in the order it was sent on its lane, as a connection keeps its order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "classroom/room.h"
#include "classroom/student.h"
#include "toolkit/timer.h"

namespace classroom::testing {

class TestNetwork {
public:
    explicit TestNetwork(toolkit::VirtualScheduler& scheduler) : m_scheduler(scheduler), m_timer(scheduler) {
        m_timer.setHandler([this] { deliverDue(); });
    }

    void setLatency(toolkit::Millis base, toolkit::Millis jitter, unsigned seed = 7) {
        m_base = base;
        m_jitter = jitter;
        m_random.seed(seed);
    }

    // `delivery` runs after the latency, never before what was posted on its lane before it.
    void post(std::uint64_t lane, std::function<void()> delivery) {
        toolkit::Millis at = m_scheduler.now() + m_base;
        if (m_jitter > 0) at += std::uniform_int_distribution<toolkit::Millis>(-m_jitter, m_jitter)(m_random);
        at = std::max({at, m_scheduler.now(), m_laneAt[lane]});
        m_laneAt[lane] = at;
        m_pending.emplace(std::make_pair(at, m_sequence++), std::move(delivery));
        arm();
    }

    std::vector<Connection> closed;

private:
    void deliverDue() {
        m_timer.setEnabled(false);
        while (!m_pending.empty() && m_pending.begin()->first.first <= m_scheduler.now()) {
            auto delivery = std::move(m_pending.begin()->second);
            m_pending.erase(m_pending.begin());
            delivery();
        }
        arm();
    }

    void arm() {
        if (m_pending.empty()) return;
        m_timer.setInterval(static_cast<std::uint32_t>(
            std::max<toolkit::Millis>(1, m_pending.begin()->first.first - m_scheduler.now())));
        m_timer.setEnabled(true);
    }

    toolkit::VirtualScheduler& m_scheduler;
    toolkit::Timer m_timer;
    toolkit::Millis m_base = 0;
    toolkit::Millis m_jitter = 0;
    std::mt19937 m_random{7};
    std::map<std::pair<toolkit::Millis, std::uint64_t>, std::function<void()>> m_pending;
    std::map<std::uint64_t, toolkit::Millis> m_laneAt;
    std::uint64_t m_sequence = 0;
};

}  // namespace classroom::testing
