// Start, Stop and the transceiver's kick acting on the engine and the panel's controls.
#include "engine/playback.h"

#include <gtest/gtest.h>

#include "support/fake_panel.h"
#include "toolkit/errors.h"

namespace {

using testing_support::EngineFixture;
using testing_support::FakePanel;

class PlaybackTest : public ::testing::Test, public EngineFixture {
protected:
    FakePanel panel{host};
    engine::Playback playback{engine, panel};
};

TEST_F(PlaybackTest, StartDerivesTimingFromTheFields) {
    struct Case {
        const char* speed;
        const char* space;
        std::int32_t slowFactor;
        std::int32_t unit;
        std::uint32_t interval;
    };
    const std::vector<Case> cases = {
        {"6", "6", 20, 120, 720},          {"6", "6", 10, 60, 360}, {"1", "12", 20, 20, 240},
        {"6", "$C", 20, 120, 1440},        {"0", "6", 20, 0, 0},    {"6", "0", 20, 120, 0},
        {"6", "-1", 20, 120, 4294967176u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + " " + c.space);
        EngineFixture f;
        FakePanel p(f.host);
        engine::Playback play(f.engine, p);
        p.speed = c.speed;
        p.space = c.space;
        play.setSlow(c.slowFactor == 20);
        f.host.memo = U"PARIS \u00C6\u00D8\u00C5";
        play.start();
        EXPECT_EQ(f.host.memo, U"paris \u00E6\u00F8\u00E5");
        EXPECT_TRUE(p.fieldsLocked);
        EXPECT_FALSE(p.startEnabled);
        EXPECT_EQ(f.engine.unitTime(), c.unit);
        EXPECT_EQ(f.engine.characterInterval(), c.interval);
        EXPECT_FALSE(f.engine.isIdle());
        f.scheduler.advance(3'600'000);
        const bool sends = c.unit > 0 && c.interval > 0 && c.interval < 100'000;
        EXPECT_EQ(!f.host.edges.empty(), sends);
    }
}

TEST_F(PlaybackTest, BadFieldThrowsAfterTheFirstFourSteps) {
    struct Case {
        const char* speed;
        const char* space;
        std::int32_t unit;
        std::uint32_t interval;
    };
    // after launch the unit is 50 and the interval 500; a bad Space leaves only the interval as it was
    const std::vector<Case> cases = {
        {"x", "6", 50, 500}, {" ", "6", 50, 500}, {"$", "6", 50, 500}, {"6", "12 ", 120, 500}, {"6", "", 120, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + "|" + c.space);
        EngineFixture f;
        FakePanel p(f.host);
        engine::Playback play(f.engine, p);
        p.speed = c.speed;
        p.space = c.space;
        f.host.memo = U"E";
        const std::string bad = std::string(c.speed) == "6" ? c.space : c.speed;
        try {
            play.start();
            ADD_FAILURE() << "accepted";
        } catch (const toolkit::Error& error) {
            EXPECT_EQ(std::string(error.what()), "'" + bad + "' is not a valid integer value");
        }
        EXPECT_EQ(f.host.memo, U"e");
        EXPECT_FALSE(f.engine.isIdle());
        EXPECT_TRUE(p.fieldsLocked);
        EXPECT_FALSE(p.startEnabled);
        EXPECT_EQ(f.engine.unitTime(), c.unit);
        EXPECT_EQ(f.engine.characterInterval(), c.interval);
    }
}

TEST_F(PlaybackTest, LowercasingThatChangesNothingLeavesTheMemoAlone) {
    host.memo = U"abc";
    playback.start();
    EXPECT_TRUE(panel.writes.empty());
}

TEST_F(PlaybackTest, StopReturnsToIdleFromAnyState) {
    host.memo = U"ttt";
    engine.setScreenMode(true);
    engine.setLoop(true);
    panel.loopChecked = true;
    playback.start();
    scheduler.advance(720 + 200);
    ASSERT_TRUE(host.lit);
    playback.stop();
    EXPECT_FALSE(panel.fieldsLocked);
    EXPECT_TRUE(panel.startEnabled);
    EXPECT_FALSE(panel.loopChecked);
    EXPECT_FALSE(engine.loop());
    EXPECT_FALSE(host.lit);
    EXPECT_EQ(host.windowColors.back().second, toolkit::Rgb{});
    EXPECT_TRUE(idle());
    EXPECT_EQ(engine.position(), 0);
    scheduler.advance(10'000);
    EXPECT_EQ(host.edges.size(), 2u);
}

TEST_F(PlaybackTest, KickNeverCutsACharacterShort) {
    host.memo = U"tt";
    playback.start();
    scheduler.advance(720 + 200);  // the first "t" is lit until 720 + 120 + 720
    ASSERT_TRUE(host.lit);
    playback.kick();
    runUntilHalt();
    const auto flashes = host.flashes();
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes[0].off - flashes[0].on, 720);
    EXPECT_EQ(flashes[1].on - flashes[0].off, 720 + 240);
    ASSERT_TRUE(engine.isIdle());
    playback.kick();  // halted at the end: the kick resumes it
    EXPECT_FALSE(engine.isIdle());
}

}  // namespace
