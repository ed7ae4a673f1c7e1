// The flash limit for a lamp driven by edges as they come (another station's lamp over the network) rather than by an
// engine that knows its timeline: while the limit applies, each flash lights at least the spacing after the one before
// it lit, and keeps its length; a flash held back holds those after it as far, so the text is sent whole, slower.
// With the limit not applying, each edge shows at once.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "toolkit/timer.h"

namespace engine {

class FlashSpacer {
public:
    // `show` lights or darkens the lamp; `spacing` says, at each flash, the least spacing the limit asks for then, or
    // nothing while it does not apply.
    FlashSpacer(toolkit::Scheduler& scheduler, std::function<void(bool lit)> show,
                std::function<std::optional<std::uint32_t>()> spacing);

    // An edge made now.
    void edge(bool lit);
    // Drops what is held back and shows the lamp dark (the stream ended or another source took the lamp).
    void reset();

    // Flashes lit later than they came, since the start.
    std::size_t held() const { return m_held; }

private:
    struct Edge {
        bool lit;
        toolkit::Millis at;
    };
    void showDue();

    toolkit::Scheduler& m_scheduler;
    std::function<void(bool)> m_show;
    std::function<std::optional<std::uint32_t>()> m_spacing;
    toolkit::Timer m_timer;
    std::deque<Edge> m_queue;                  // edges to show, at their times
    toolkit::Millis m_shift = 0;               // how far the edges now coming are held back
    std::optional<toolkit::Millis> m_lastLit;  // when the last flash was shown lit
    std::size_t m_held = 0;
};

}  // namespace engine
