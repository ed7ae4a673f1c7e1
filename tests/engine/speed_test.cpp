// Words per minute from the engine's own timing.
#include "engine/speed.h"

#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "support/timeline.h"

namespace {

using testing_support::EngineFixture;

TEST(Speed, FiguresEqualTheDurationOfParisOnTheVirtualClock) {
    struct Case {
        std::int32_t unit;
        std::uint32_t interval;
        bool longIsFour;
    };
    // The control panel's defaults (Speed 6, Space 6, Slow), Slow off, the fastest, a long Space, "Long = 4 x short".
    const std::vector<Case> cases = {
        {120, 720, false}, {60, 360, false}, {10, 60, false},
        {20, 2400, false}, {120, 720, true}, {180, 0x7FFFFFFF, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.interval) + (c.longIsFour ? " L4" : " L3"));
        // "paris " sent by the engine with a recording host: first flash of "p" to the first flash of the next "p"
        EngineFixture f;
        f.host.memo = U"paris p";
        f.host.longIsFour = c.longIsFour;
        f.start(c.unit, c.interval);
        f.runUntilHalt(std::numeric_limits<toolkit::Millis>::max() / 4);
        const auto flashes = f.host.flashes();
        ASSERT_EQ(flashes.size(), 18u);
        const toolkit::Millis paris = flashes[14].on - flashes[0].on;
        // and by hand: 68 units of flashes and gaps (76 with four-unit dashes) and six character intervals
        const toolkit::Millis units = c.longIsFour ? 76 : 68;
        EXPECT_EQ(paris, units * c.unit + 6 * static_cast<toolkit::Millis>(c.interval));

        const auto figures = engine::measureSpeed(c.unit, c.interval, c.longIsFour);
        ASSERT_TRUE(figures.has_value());
        EXPECT_EQ(figures->parisMilliseconds, paris);
        EXPECT_EQ(figures->dotMilliseconds, 2 * c.unit);
        EXPECT_DOUBLE_EQ(figures->effectiveWordsPerMinute, 60'000.0 / static_cast<double>(paris));
        EXPECT_DOUBLE_EQ(figures->characterWordsPerMinute, 600.0 / c.unit);
    }
}

TEST(Speed, DefaultsAreAboutFiveWordsPerMinute) {
    const auto figures = engine::measureSpeed(120, 720, false);
    ASSERT_TRUE(figures.has_value());
    EXPECT_NEAR(figures->effectiveWordsPerMinute, 4.81, 0.005);
    EXPECT_DOUBLE_EQ(figures->characterWordsPerMinute, 5.0);
}

TEST(Speed, FiguresOfATimingOfItsOwn) {
    const engine::FlashTiming timing{
        .dot = 20, .elementGap = 7, .groupGap = 13, .characterGap = 45, .wordGap = 101, .leadIn = 5};
    for (const bool longIsFour : {false, true}) {
        SCOPED_TRACE(longIsFour ? "L4" : "L3");
        const auto word = testing_support::idealFlashes(U"paris p", timing, 0, longIsFour ? 4 : 3);
        ASSERT_EQ(word.size(), 18u);
        const auto figures = engine::measureSpeed(timing, longIsFour);
        ASSERT_TRUE(figures.has_value());
        EXPECT_EQ(figures->parisMilliseconds, word[14].on - word[0].on);
        EXPECT_EQ(figures->dotMilliseconds, 20);
        // from taking "p" to taking the next word's first character: one lead-in before each first flash
        EXPECT_EQ(engine::sendingTime(U"paris ", timing, longIsFour), figures->parisMilliseconds);
    }
    EXPECT_FALSE(engine::measureSpeed(engine::FlashTiming{}, false).has_value());
}

TEST(Speed, TimingThatSendsNothingHasNoFigures) {
    EXPECT_FALSE(engine::measureSpeed(0, 720, false).has_value());            // Speed 0
    EXPECT_FALSE(engine::measureSpeed(-20, 720, false).has_value());          // a negative unit
    EXPECT_FALSE(engine::measureSpeed(120, 0, false).has_value());            // Space 0
    EXPECT_FALSE(engine::measureSpeed(120, 4294967176u, false).has_value());  // Space -1: waits for ever
}

}  // namespace
