// A lamp driven by edges as they come: with the limit applying, each flash lights at least the spacing after the one
// before and keeps its length; without it, every edge shows at once.
#include "engine/flash_spacer.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/flash_limit.h"

namespace {

using toolkit::Millis;

// Edges as (time made, lit), in order.
using Edges = std::vector<std::pair<Millis, bool>>;

Edges shownFrom(const Edges& made, std::optional<std::uint32_t> spacing, std::size_t* held = nullptr) {
    toolkit::VirtualScheduler scheduler;
    Edges shown;
    engine::FlashSpacer spacer(
        scheduler,
        [&](bool lit) {
            shown.push_back({scheduler.now(), lit});
        },
        [&] { return spacing; });
    for (const auto& [at, lit] : made) {
        scheduler.advance(at - scheduler.now());
        spacer.edge(lit);
    }
    scheduler.advance(60'000);
    if (held) *held = spacer.held();
    return shown;
}

TEST(FlashSpacer, HoldsFlashesToTheSpacingKeepingTheirLengthsOnlyWhileTheLimitApplies) {
    // Dots of 60 ms, 120 ms apart (20 WPM), then a word's pause and two more.
    const Edges dots = {{0, true},    {60, false},  {120, true},   {180, false}, {240, true},
                        {300, false}, {2000, true}, {2060, false}, {2120, true}, {2180, false}};
    struct Case {
        const char* name;
        std::optional<std::uint32_t> spacing;
        Edges shown;
        std::size_t held;
    };
    const Case cases[] = {
        {"the limit not applying", std::nullopt, dots, 0},
        {"the limit applying",
         engine::kLimitedFlashSpacing,
         {{0, true},
          {60, false},
          {360, true},
          {420, false},
          {720, true},
          {780, false},
          // the pause absorbs the hold: the next flash shows as it came, the one after it is held again
          {2000, true},
          {2060, false},
          {2360, true},
          {2420, false}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t held = 0;
        EXPECT_EQ(shownFrom(dots, c.spacing, &held), c.shown);
        EXPECT_EQ(held, c.held);
    }
    // Flashes already the spacing apart are never held.
    const Edges slow = {{0, true}, {100, false}, {400, true}, {500, false}};
    EXPECT_EQ(shownFrom(slow, engine::kLimitedFlashSpacing), slow);
}

}  // namespace
