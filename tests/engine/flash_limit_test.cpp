// The minimum spacing between flashes: a flash due too soon after the last one waits in the dark, so only gaps
// lengthen; every flash keeps its length, and a timeline whose flashes are already far enough apart is unchanged.
#include "engine/flash_limit.h"

#include <gtest/gtest.h>

#include "engine/speed.h"
#include "engine/wpm.h"
#include "support/recording_host.h"
#include "support/timeline.h"

namespace {

using testing_support::EngineFixture;
using testing_support::Flash;
using toolkit::Millis;
using Flashes = std::vector<Flash>;

Flashes sendAll(const toolkit::CodeText& text, std::int32_t unit, std::uint32_t interval, bool longIsFour,
                std::uint32_t spacing) {
    EngineFixture f;
    f.host.memo = text;
    f.host.longIsFour = longIsFour;
    f.engine.setMinimumFlashSpacing(spacing);
    f.start(unit, interval);
    f.runUntilHalt();
    return f.host.flashes();
}

// What the spacing should make of a timeline sent without it: each flash lights after the same dark gap as before,
// or `spacing` after the flash before it when that is later, and stays lit exactly as long.
Flashes heldBack(const Flashes& free, Millis spacing) {
    Flashes result;
    for (std::size_t i = 0; i < free.size(); ++i) {
        Millis on = free[i].on;
        if (i > 0) on = std::max(result.back().off + (free[i].on - free[i - 1].off), result.back().on + spacing);
        result.push_back({on, on + (free[i].off - free[i].on)});
    }
    return result;
}

TEST(FlashLimit, HeldFlashesWaitInTheDarkAndKeepTheirLength) {
    // "s" at 10 ms: three dots 30 ms apart become three dots 334 ms apart, each lit 20 ms
    EXPECT_EQ(sendAll(U"s", 10, 50, false, 334), (Flashes{{60, 80}, {394, 414}, {728, 748}}));
    // "ee": the second "e" is taken at the usual time, but lights only once the spacing has passed
    EXPECT_EQ(sendAll(U"ee", 10, 50, false, 334), (Flashes{{60, 80}, {394, 414}}));
    // "2" at 50 ms: the first dash is held, the second follows it after the usual 50 ms gap
    const Flashes two = sendAll(U"2", 50, 300, false, 334);
    ASSERT_EQ(two.size(), 5u);
    EXPECT_EQ(two[2].on - two[1].on, 334);
    EXPECT_EQ(two[2].off - two[2].on, 300);
    EXPECT_EQ(two[3].on - two[2].off, 50);
}

TEST(FlashLimit, NoSecondHoldsMoreThanThreeFlashesAndOnlyGapsLengthen) {
    struct Case {
        const char* name;
        toolkit::CodeText text;
        std::int32_t unit;
        std::uint32_t interval;
        bool longIsFour;
    };
    const std::vector<Case> cases = {
        {"fastest, digits", U"5 0 5h", 10, 60, false},
        {"Speed 1 Slow, mixed", U"paris 73 ?.,", 20, 120, false},
        {"Speed 3 no Slow, Space 1", U"eeee ssss", 30, 30, false},
        {"Speed 5 Slow, long = 4", U"hello world", 100, 600, true},
        {"just below the limit, 111 ms", U"5s5", 111, 111, false},
        {"unmapped flash between dots", U"e#e<h", 10, 10, false},
        {"dashes and a group change", U"2 9 a", 50, 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::flashesFasterThanLimit(c.unit));
        const Flashes free = sendAll(c.text, c.unit, c.interval, c.longIsFour, 0);
        const Flashes limited = sendAll(c.text, c.unit, c.interval, c.longIsFour, engine::kLimitedFlashSpacing);
        ASSERT_GT(free.size(), 4u);
        EXPECT_GT(testing_support::mostFlashesInOneSecond(free), 3u);  // the case needs the limit
        EXPECT_LE(testing_support::mostFlashesInOneSecond(limited), 3u);
        EXPECT_EQ(limited, heldBack(free, engine::kLimitedFlashSpacing));
        // the same characters: every flash as long as before
        ASSERT_EQ(limited.size(), free.size());
        for (std::size_t i = 0; i < free.size(); ++i) {
            EXPECT_EQ(limited[i].off - limited[i].on, free[i].off - free[i].on) << "flash " << i;
        }
    }
}

TEST(FlashLimit, TimelineUnchangedWhereFlashesAreAlreadyFarEnoughApartOrTheLimitIsOff) {
    struct Case {
        const char* name;
        std::int32_t unit;
        std::uint32_t spacing;
    };
    const std::vector<Case> cases = {
        {"defaults, 120 ms: dots 360 ms apart", 120, engine::kLimitedFlashSpacing},
        {"no limit at 10 ms", 10, 0},
        {"no limit at 119 ms", 119, 0},
    };
    const toolkit::CodeText text = U"5 paris 0?";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Flashes free = sendAll(text, c.unit, static_cast<std::uint32_t>(6 * c.unit), false, 0);
        EXPECT_EQ(sendAll(text, c.unit, static_cast<std::uint32_t>(6 * c.unit), false, c.spacing), free);
    }
    EXPECT_FALSE(engine::flashesFasterThanLimit(120));
    EXPECT_TRUE(engine::flashesFasterThanLimit(119));
    EXPECT_FALSE(engine::flashesFasterThanLimit(0));
}

class HeldEngine : public ::testing::Test, public EngineFixture {
protected:
    HeldEngine() { engine.setMinimumFlashSpacing(engine::kLimitedFlashSpacing); }
};

TEST_F(HeldEngine, SpacingCountsAcrossStopAndStart) {
    host.memo = toolkit::CodeText(1, U'e');  // one dot
    start(10, 10);
    runUntilHalt();
    ASSERT_EQ(host.flashes(), (Flashes{{20, 40}}));
    engine.stopSending();
    start(10, 10);
    scheduler.advance(100);
    EXPECT_FALSE(idle());  // held back: sending is under way, so a kick leaves it alone
    runUntilHalt();
    EXPECT_EQ(host.flashes(),
              (Flashes{{20, 40}, {20 + engine::kLimitedFlashSpacing, 40 + engine::kLimitedFlashSpacing}}));

    // Stop during a hold: nothing lights later
    engine.stopSending();
    start(10, 10);
    scheduler.advance(100);
    engine.stopSending();
    scheduler.advance(10'000);
    EXPECT_EQ(host.flashes().size(), 2u);
    EXPECT_TRUE(idle());
}

// Another engine's flash on the same lamp counts as this engine's own would; an earlier one than its own changes
// nothing.
TEST_F(HeldEngine, SpacingCountsFromAFlashAnotherEngineLit) {
    host.memo = U"ee";
    engine.lampLitAt(5);
    start(10, 10);
    runUntilHalt();
    EXPECT_EQ(host.flashes(), (Flashes{{5 + engine::kLimitedFlashSpacing, 25 + engine::kLimitedFlashSpacing},
                                       {5 + 2 * engine::kLimitedFlashSpacing, 25 + 2 * engine::kLimitedFlashSpacing}}));
    EXPECT_EQ(engine.lastLitAt(), 5 + 2 * engine::kLimitedFlashSpacing);
    engine.lampLitAt(0);
    EXPECT_EQ(engine.lastLitAt(), 5 + 2 * engine::kLimitedFlashSpacing);
}

TEST(FlashLimit, SpeedFiguresIncludeTheLengthenedGaps) {
    const auto free = engine::measureSpeed(50, 300, false);
    const auto limited = engine::measureSpeed(50, 300, false, engine::kLimitedFlashSpacing);
    ASSERT_TRUE(free && limited);
    EXPECT_EQ(limited->dotMilliseconds, free->dotMilliseconds);
    const Flashes word = sendAll(U"paris p", 50, 300, false, engine::kLimitedFlashSpacing);
    ASSERT_EQ(word.size(), 18u);
    EXPECT_EQ(limited->parisMilliseconds, word[14].on - word[0].on);
    EXPECT_GT(limited->parisMilliseconds, free->parisMilliseconds);
}

// The test is the timing's own closest flashes; for the fields it gives what 3 units (a dot and the gap inside a run)
// against the spacing always gave, and 4 units in the standard rhythm, whatever the character interval.
TEST(FlashLimit, FromTheTimingAsFromTheUnitForTheFields) {
    for (std::int32_t unit = -3; unit <= 200; ++unit) {
        SCOPED_TRACE(unit);
        const bool ownRhythm = unit > 0 && 3 * unit < 360;
        EXPECT_EQ(engine::flashesFasterThanLimit(unit), ownRhythm);
        for (const std::uint32_t interval : {1u, static_cast<std::uint32_t>(6 * unit), 2147483647u}) {
            if (interval == 0) continue;
            EXPECT_EQ(engine::flashesFasterThanLimit(engine::unitTiming(unit, interval)), ownRhythm);
            EXPECT_EQ(engine::flashesFasterThanLimit(engine::unitTiming(unit, interval, engine::Rhythm::Standard)),
                      unit > 0 && 4 * unit < 360);
        }
        EXPECT_FALSE(engine::flashesFasterThanLimit(engine::unitTiming(unit, 0)));  // sends nothing
    }
}

// For a speed in words per minute the test agrees with the lamp: faster exactly when two flashes of a text with every
// kind of gap light less than the spacing apart, and with the spacing no second holds more than three.
TEST(FlashLimit, FromTheTimingOfASpeedInWordsPerMinute) {
    const toolkit::CodeText text = U"5 ee m ist paris";
    for (int wpm = 5; wpm <= 60; ++wpm) {
        for (const engine::Rhythm rhythm : {engine::Rhythm::Own, engine::Rhythm::Standard}) {
            SCOPED_TRACE(std::to_string(wpm) + (rhythm == engine::Rhythm::Own ? " own" : " standard"));
            const auto timing = engine::wpmTiming({double(wpm), double(wpm)}, rhythm, false);
            ASSERT_TRUE(timing.has_value());
            const auto send = [&](std::uint32_t spacing) {
                EngineFixture f;
                f.host.memo = text;
                f.engine.setMinimumFlashSpacing(spacing);
                f.engine.setTiming(*timing);
                f.engine.startSending();
                f.runUntilHalt();
                return f.host.flashes();
            };
            const Flashes free = send(0);
            Millis closest = std::numeric_limits<Millis>::max();
            for (std::size_t i = 1; i < free.size(); ++i) closest = std::min(closest, free[i].on - free[i - 1].on);
            EXPECT_EQ(engine::flashesFasterThanLimit(*timing), closest < Millis{engine::kLimitedFlashSpacing});
            EXPECT_LE(testing_support::mostFlashesInOneSecond(send(engine::kLimitedFlashSpacing)), 3u);
        }
    }
}

}  // namespace
